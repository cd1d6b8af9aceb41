// savetool's JSON input (encode): any text gives a save or a reason, never a crash; a save it writes
// is one the game reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/存档文本.h"
#include "转换.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const 存档文本::秘钥 键 = 存档文本::默认秘钥();
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> 提醒;
    const auto 存档 = 存档工具::JSON转存档(json, 键, 提醒);
    if (!存档) return 0;
    if (!存档文本::解码存档(*存档.值, 键)) std::abort();
    if (!存档工具::存档转JSON(*存档.值, 键)) std::abort();
    return 0;
}
