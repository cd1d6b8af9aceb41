// The save's backups, in the folder "备份" inside the data folder: a copy every 10 minutes of play (the
// newest 6 kept, named "备份-YYYYMMDD-HHMMSS-NN.data" by the device's local time), the first save of each
// day (the newest 7 days kept, "每日-YYYYMMDD.data"), and the game a restore or an import replaces (one
// of the rolling copies). Each copy is a whole save file written through an atomic replace, so a crash
// leaves the old copy or the new one. A failing write is logged once until one works again and never
// stops the game. Not thread-safe: the save store uses it from its writer's thread. The list reads every
// copy through the game's save reader; one that does not read is listed as unreadable.
// The save store (savs) writes them; the restore panel (恢复备份) lists and loads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileSystem.h"
#include "game/state/基础.h"
#include "game/state/存档文本.h"

class 存档备份 {
public:
    static constexpr const char* 目录名 = "备份";
    static constexpr std::size_t 保留份数 = 6;  ///< rolling copies kept
    static constexpr std::size_t 保留天数 = 7;  ///< first-of-the-day copies kept
    static constexpr double 间隔秒 = 600;       ///< game time between two rolling copies

    /// One backup file.
    struct 条目 {
        std::string 路径;                ///< full path
        std::string 时间;                ///< "2027-01-02 09:30:05" (a day copy: its date)
        bool 每日 = false;               ///< a first-of-the-day copy
        std::optional<基础> 记录;        ///< the game in it; none when it does not read
        std::string 文件;                ///< the file's bytes (only when it reads)
    };

    /// Backups of the save in `数据目录`, read with `秘钥`.
    存档备份(engine::FileSystem& fs, const std::string& 数据目录, 存档文本::秘钥 秘钥);

    /// Writes `文件` (a save file's bytes) as a new rolling copy at the device time `Unix毫秒` and removes
    /// the oldest beyond 保留份数. False when it could not be written.
    bool 写滚动(std::string_view 文件, std::int64_t Unix毫秒);
    /// Writes `文件` as the day's copy unless the day (of `Unix毫秒`, local time) has one, and removes the
    /// oldest days beyond 保留天数. Cheap when the day already has its copy. False when it has none.
    bool 写每日(std::string_view 文件, std::int64_t Unix毫秒);
    /// The local day of `Unix毫秒`, "YYYYMMDD": the name of its day copy.
    static std::string 日子(std::int64_t Unix毫秒);
    /// Every backup, newest first (a day copy sorts by its date's start).
    std::vector<条目> 列表() const;

    const std::string& 目录() const { return 目录_; }

    /// Removes the temporary files an interrupted atomic write (a kill, a power cut) left in `目录` (the
    /// backup folder, the export folder); how many.
    static int 清除临时文件(engine::FileSystem& fs, const std::string& 目录);

private:
    bool 写(const std::string& 名字, std::string_view 文件);
    void 清理(std::string_view 前缀, std::size_t 保留);
    std::vector<std::string> 名字们(std::string_view 前缀) const;

    engine::FileSystem& fs_;
    std::string 目录_;
    存档文本::秘钥 秘钥_;
    std::string 已有每日_;  ///< the day whose copy is known to exist ("YYYYMMDD")
    bool 失败中_ = false;   ///< the last write failed (logged)
};
