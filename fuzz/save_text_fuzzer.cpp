// The save file reader as the game calls it on start: unscramble, parse and map into the record. Any
// input must give a record or a reason, never a crash; a record that was read writes a file that reads
// back to the same JSON. Read in small pieces, a save gives the record the long way gives (the whole
// plain text, then the reader). The input and its unscrambled text are also read as plain JSON: the
// reader takes exactly the texts nlohmann takes, and refuses the others with nlohmann's message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/state/存档文本.h"

namespace {

void 同nlohmann(std::string_view 文本) {
    std::string 期望;  // empty: nlohmann takes the text
    bool 是对象 = false;
    try {
        是对象 = nlohmann::json::parse(文本.begin(), 文本.end()).is_object();
    } catch (const std::exception& e) {
        期望 = std::string("JSON 有误：") + e.what();
    }
    const auto r = 存档文本::读JSON(文本);
    if (!期望.empty()) {
        if (r || r.错误 != 期望) std::abort();
    } else if (static_cast<bool>(r) != 是对象) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const 存档文本::秘钥 键 = 存档文本::默认秘钥();
    const std::string_view 文件(reinterpret_cast<const char*>(data), size);
    同nlohmann(文件);
    const auto 明文 = 存档文本::解码JSON(文件, 键);
    if (明文) 同nlohmann(*明文.值);
    if (const auto 分块 = 存档文本::边解边读(文件, 键, 1 + size % 13)) {
        const auto 长 = 明文 ? 存档文本::读JSON(*明文.值) : 存档文本::结果<基础>::失败("");
        if (!长 || 存档文本::写JSON(*分块) != 存档文本::写JSON(*长.值)) std::abort();
    }
    const auto 记录 = 存档文本::解码存档(文件, 键);
    if (!记录) return 0;
    const std::string 再写 = 存档文本::编码存档(*记录.值, 键);
    const auto 再读 = 存档文本::解码存档(再写, 键);
    if (!再读 || 存档文本::写JSON(*再读.值) != 存档文本::写JSON(*记录.值)) std::abort();
    return 0;
}
