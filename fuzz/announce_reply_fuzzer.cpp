// The announcement server's reply, as the loading scene reads it: the bytes decoded as UTF-8 with
// malformed bytes replaced, then split into the text and its last character, the flag. Any bytes give
// valid text whose text + flag is the whole reply, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply = engine::utf8::decodeLossy(std::string_view(reinterpret_cast<const char*>(data), size));
    if (engine::utf8::firstInvalid(reply) != std::string::npos) std::abort();
    if (size > 0 && reply.empty()) std::abort();
    const std::string_view flag = engine::utf8::lastCharacter(reply);
    if (flag.size() > 4 || reply.compare(reply.size() - flag.size(), flag.size(), flag) != 0) std::abort();
    if (!flag.empty() && engine::utf8::firstInvalid(flag) != std::string::npos) std::abort();
    return 0;
}
