// The save store: owns Save.data in the persistent-data folder. It must be the first component of the
// main scene, so that the live record exists before any screen wakes.
//
// On wake it fills the skill catalogue, then loads the save (or its backup copy) into the live record,
// or creates a new game, writes it and reads it back. While the game runs it writes the whole record
// every 51 fixed steps (1.02 s) and counts down double-income time. Nothing is written on quit.
//
// Writing: the record is serialised here on the game thread; a background writer puts the bytes on disk
// through an atomic replace, keeping the previous good copy as Save.data.bak. A save that cannot be read
// is kept aside as Save.data.broken-<date>-<time>, never overwritten, and the player is told. A record
// without any hero (an edited save) gets the main hero a new game starts with, and the player is told.
// Backups (存档备份): the first write of each day keeps a day copy, every 10 minutes of game time a rolling
// copy (made here, written by the background writer's thread); a restore or an import (换存档) keeps the
// current game as a backup first.
// Its screen is built by game/scenes/SampleScene.cpp (`SampleScene::构建`).
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/BackgroundWriter.h"
#include "engine/core/Component.h"
#include "engine/core/FileSystem.h"
#include "engine/core/SaveSlot.h"
#include "game/state/全局数据.h"
#include "game/state/基础.h"
#include "game/state/存档备份.h"
#include "game/state/存档文本.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class savs : public engine::Component {
public:
    基础& jichu = 全局数据::数据;            ///< the record of the last load: the live record itself
    double 存档速度 = 0;                      ///< seconds since the last write
    std::string PATH;                         ///< full path of the save file
    engine::GameObject* 新手引导 = nullptr;   ///< tutorial overlay, made active on steps without a write
    存档文本::秘钥 秘钥 = 存档文本::默认秘钥();  ///< scramble key
    engine::Image* BOSS图像 = nullptr;        ///< main-screen boss picture

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Loads the save (or its backup) into jichu and the live record, and the boss picture.
    void 读取存档();
    /// Makes a new game, writes it at once and reads it back.
    void 新建存档();
    /// Scrambles (or unscrambles) a text with the key.
    std::string 加密(std::string_view 文本) const;
    /// One more diamond.
    void 加();

    /// Waits until every write handed to the background writer is on disk (tests, tools).
    void 等待写入();

    /// The save's backups (nullptr for a read-only store), once every copy handed to the writer is written.
    存档备份* 备份();
    /// The current game as a save file's bytes.
    std::string 当前存档() const;
    /// Plays the game in `文件` (a save file's bytes) from now on: the current game is first kept as a
    /// backup, then `文件` becomes the save and the main scene starts again on it, showing `成功提示` on
    /// the prompt line. False with the reason (nothing changed) when `文件` does not read or the current
    /// game cannot be kept.
    bool 换存档(const std::string& 文件, const std::string& 成功提示, std::string& 错误);
    /// Writes the export text of the current game to a new file in the data folder's "导出" folder; its
    /// path, or empty with the reason in `错误`.
    std::string 导出(std::string& 错误);
    /// The export text of the current game (存档文本::导出文本).
    std::string 导出文本() const;
    /// Game time since the last rolling backup.
    double 备份计时 = 0;
    /// A run that is not real time (headless, as fast as it goes) puts a snapshot on disk at most this
    /// often in real time; the ones in between are replaced by newer ones, as on a slow disk.
    static constexpr std::chrono::milliseconds 快进写入间隔{100};

    /// The lock file in the data folder that keeps a second copy of the game off it (app/main.cpp).
    static constexpr const char* 锁文件名 = "guaji.lock";

    /// The file layer used by stores created from now on; nullptr means the real file system.
    static inline engine::FileSystem* 文件层 = nullptr;
    /// Stores created from now on read the save but never change a file (listing the screen): a
    /// missing or unreadable save gives a new game in memory only.
    static inline bool 只读 = false;

private:
    void 写入();
    bool 读取();
    bool 载入(std::optional<基础> 记录);

    std::unique_ptr<engine::FileSystem> 自有文件层_;
    engine::FileSystem* fs_ = nullptr;
    std::unique_ptr<engine::SaveSlot> 存档槽_;
    std::unique_ptr<存档备份> 备份_;
    std::string 数据目录_;
    std::string 待提示_;  ///< a message for the player, shown once the prompt line is awake
    std::string 每日已交_;  ///< the day ("YYYYMMDD") whose copy is handed to the writer
    std::atomic<bool> 每日失败_{false};  ///< the writer could not write that copy
    /// After what its jobs use (备份_, 每日失败_): however the store ends, the writer's thread has
    /// finished its jobs before those go.
    std::unique_ptr<engine::BackgroundWriter> 写入器_;
    static inline std::string 换后提示_;  ///< 换存档's message, for the store of the scene that starts again

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&savs::新手引导, &savs::BOSS图像> 控件字段{};
};
