#include "game/state/存档备份.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/SaveSlot.h"
#include "engine/core/Utf8.h"
#include "game/state/日期时间.h"

namespace {

constexpr std::string_view 滚动前缀 = "备份-";
constexpr std::string_view 每日前缀 = "每日-";
constexpr std::string_view 后缀 = ".data";

std::string 两位(int n) {
    char t[8];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

std::string 日子文本(const 日期时间& t) { return std::to_string(t.年()) + 两位(t.月()) + 两位(t.日()); }

/// "20270102-093005" → "2027-01-02 09:30:05"; "20270102" → "2027-01-02".
std::string 可读时间(std::string_view 戳) {
    std::string 文本;
    if (戳.size() >= 8) 文本 = std::string(戳.substr(0, 4)) + "-" + std::string(戳.substr(4, 2)) + "-" + std::string(戳.substr(6, 2));
    if (戳.size() >= 15)
        文本 += " " + std::string(戳.substr(9, 2)) + ":" + std::string(戳.substr(11, 2)) + ":" + std::string(戳.substr(13, 2));
    return 文本;
}

}  // namespace

存档备份::存档备份(engine::FileSystem& fs, const std::string& 数据目录, 存档文本::秘钥 秘钥)
    : fs_(fs), 目录_(数据目录 + "/" + 目录名), 秘钥_(秘钥) {}

int 存档备份::清除临时文件(engine::FileSystem& fs, const std::string& 目录) {
    std::vector<std::string> 名字;
    if (!fs.listDirectory(目录, 名字).ok()) return 0;
    int 清除 = 0;
    for (const auto& n : 名字) {
        const auto at = n.rfind(".tmp-");
        if (at == std::string::npos || !engine::AtomicFile::isTemporaryOf(n, n.substr(0, at))) continue;
        if (fs.remove(目录 + "/" + n).ok()) ++清除;
    }
    return 清除;
}

std::vector<std::string> 存档备份::名字们(std::string_view 前缀) const {
    std::vector<std::string> 全部, 名字;
    if (!fs_.listDirectory(目录_, 全部).ok()) return 名字;
    for (auto& n : 全部)
        if (n.starts_with(前缀) && n.ends_with(后缀)) 名字.push_back(std::move(n));
    std::sort(名字.begin(), 名字.end());
    return 名字;
}

bool 存档备份::写(const std::string& 名字, std::string_view 文件) {
    engine::IoResult 结果 = fs_.createDirectories(目录_);
    if (结果.ok()) 结果 = engine::AtomicFile::commit(fs_, 目录_ + "/" + 名字, 文件);
    if (!结果.ok() && !失败中_) engine::Debug::Log("备份写入失败: " + 结果.message);
    if (结果.ok() && 失败中_) engine::Debug::Log("备份又能写入了: " + engine::utf8::oneLine(目录_));
    失败中_ = !结果.ok();
    return 结果.ok();
}

void 存档备份::清理(std::string_view 前缀, std::size_t 保留) {
    const auto 名字 = 名字们(前缀);
    for (std::size_t i = 0; i + 保留 < 名字.size(); ++i) fs_.remove(目录_ + "/" + 名字[i]);
}

bool 存档备份::写滚动(std::string_view 文件, std::int64_t Unix毫秒) {
    const 日期时间 t = 日期时间::本地(Unix毫秒);
    const std::string 戳 = 日子文本(t) + "-" + 两位(t.时()) + 两位(t.分()) + 两位(t.秒());
    // Copies within one second (a fast run, a restore right after a copy) number on.
    const auto 已有 = 名字们(std::string(滚动前缀) + 戳);
    int 号 = 0;
    for (const auto& n : 已有) {
        const std::string_view 尾 = std::string_view(n).substr(滚动前缀.size() + 戳.size());
        if (尾.size() == 3 + 后缀.size() && 尾[0] == '-') 号 = std::max(号, std::atoi(std::string(尾.substr(1, 2)).c_str()) + 1);
    }
    if (!写(std::string(滚动前缀) + 戳 + "-" + 两位(号 % 100) + std::string(后缀), 文件)) return false;
    清理(滚动前缀, 保留份数);
    return true;
}

std::string 存档备份::日子(std::int64_t Unix毫秒) { return 日子文本(日期时间::本地(Unix毫秒)); }

bool 存档备份::写每日(std::string_view 文件, std::int64_t Unix毫秒) {
    const std::string 今天 = 日子(Unix毫秒);
    if (今天 == 已有每日_) return true;
    const std::string 名字 = std::string(每日前缀) + 今天 + std::string(后缀);
    if (!fs_.exists(目录_ + "/" + 名字) && !写(名字, 文件)) return false;
    已有每日_ = 今天;
    清理(每日前缀, 保留天数);
    return true;
}

std::vector<存档备份::条目> 存档备份::列表() const {
    std::vector<std::pair<std::string, 条目>> 排序;
    for (std::string_view 前缀 : {滚动前缀, 每日前缀}) {
        for (const auto& n : 名字们(前缀)) {
            条目 e;
            e.路径 = 目录_ + "/" + n;
            e.每日 = 前缀 == 每日前缀;
            const std::string 戳 = n.substr(前缀.size(), n.size() - 前缀.size() - 后缀.size());
            e.时间 = 可读时间(戳);
            std::string 字节;
            if (fs_.readFile(e.路径, 字节, engine::SaveSlot::kMaxBytes).ok())
                if (auto 记录 = 存档文本::解码存档(字节, 秘钥_)) {
                    e.记录 = std::move(*记录.值);
                    e.文件 = std::move(字节);
                }
            // A day copy sorts as the start of its day.
            排序.emplace_back(戳.substr(0, 8) + (e.每日 ? "-000000-" : 戳.substr(8)), std::move(e));
        }
    }
    std::sort(排序.begin(), 排序.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<条目> 结果;
    for (auto& p : 排序) 结果.push_back(std::move(p.second));
    return 结果;
}
