// The debug log: plain lines, no levels. Lines go to standard error and to any capture a test installs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Debug {
public:
    /// Writes one line to the log.
    static void Log(std::string_view line);

    /// Replaces where lines go (nullptr restores standard error). Returns the previous sink.
    using Sink = std::function<void(std::string_view)>;
    static Sink setSink(Sink sink);
};

}  // namespace engine
