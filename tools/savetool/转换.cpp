#include "转换.h"

namespace 存档工具 {

存档文本::结果<std::string> 存档转JSON(std::string_view 存档, const 存档文本::秘钥& 键) {
    // The game's export text holds a save file's bytes: read those.
    if (存档文本::像导出文本(存档)) {
        const auto 字节 = 存档文本::读导出文本(存档);
        if (!字节) return 字节;
        return 存档转JSON(*字节.值, 键);
    }
    const auto json = 存档文本::解码JSON(存档, 键);
    if (!json) return 存档文本::结果<std::string>::失败(json.错误);
    auto 缩进 = 存档文本::缩进JSON(*json.值);
    if (!缩进) return 存档文本::结果<std::string>::失败("存档的" + 缩进.错误);
    return 缩进;
}

存档文本::结果<std::string> JSON转存档(std::string_view json, const 存档文本::秘钥& 键, std::vector<std::string>& 提醒) {
    if (json.starts_with("\xEF\xBB\xBF")) json.remove_prefix(3);
    存档文本::读取报告 报告;
    const auto 记录 = 存档文本::读JSON(json, &报告);
    // Returning here leaves `提醒` untouched, whatever `报告` holds.
    if (!记录) return 存档文本::结果<std::string>::失败(记录.错误);
    for (const auto& k : 报告.未知键) 提醒.push_back("忽略未知的键 " + k);
    for (const auto& w : 报告.类型不对) 提醒.push_back(w);
    // Tested after both loops so the caller gets the full list: two unknown keys and one wrong
    // type append three entries, then fail.
    if (!报告.类型不对.empty()) return 存档文本::结果<std::string>::失败("有类型不对的值, 没有写存档");
    return 存档文本::结果<std::string>::成功(存档文本::编码存档(*记录.值, 键));
}

}  // namespace 存档工具
