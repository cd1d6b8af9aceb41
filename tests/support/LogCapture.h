// Collects the debug log lines written while it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace test_support {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Debug::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Debug::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines contain `part`.
    long count(std::string_view part) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    engine::Debug::Sink previous_;
};

}  // namespace test_support
