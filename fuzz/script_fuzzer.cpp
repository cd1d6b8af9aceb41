// The script parser, as --script uses it before the game starts: any text gives a script or a message
// naming a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::Script::parse(text, "fuzz.txt", error);
    if (!script && error.rfind("脚本 fuzz.txt 第 ", 0) != 0) std::abort();  // every refusal names the line
    if (script)
        for (const auto& c : script->commands)
            if (c.waitMicros < 0) std::abort();
    return 0;
}
