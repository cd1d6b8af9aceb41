// The time endpoint's answer, as the game checks it before it trusts the time: any bytes are accepted
// or refused, never a crash, and an accepted answer is an instant the save can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/time/时间回复.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    if (const auto ms = 时间回复::毫秒(reply); ms && (*ms < 0 || *ms > 时间回复::最大毫秒)) std::abort();
    return 0;
}
