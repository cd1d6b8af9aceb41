// The save file reader as the game calls it on start: unscramble, parse and map into the record. Any
// input must give a record or a reason, never a crash; a record that was read writes a file that reads
// back to the same JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/state/存档文本.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const 存档文本::秘钥 键 = 存档文本::默认秘钥();
    const std::string_view 文件(reinterpret_cast<const char*>(data), size);
    const auto 记录 = 存档文本::解码存档(文件, 键);
    if (!记录) return 0;
    const std::string 再写 = 存档文本::编码存档(*记录.值, 键);
    const auto 再读 = 存档文本::解码存档(再写, 键);
    if (!再读 || 存档文本::写JSON(*再读.值) != 存档文本::写JSON(*记录.值)) std::abort();
    return 0;
}
