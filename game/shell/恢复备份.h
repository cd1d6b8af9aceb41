// The restore panel "恢复备份" of the settings: the save's backups, newest first, each with its date,
// stage, highest stage and gold; a backup that does not read is listed as unreadable and cannot be chosen.
// Choosing one asks for confirmation; confirming keeps the current game as a backup, then plays the chosen
// one (the main scene starts again on it). The list is read again each time the panel opens.
// Its screen is built by game/scenes/存档面板.cpp (`存档面板::构建`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/存档备份.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class savs;

class 恢复备份 : public engine::Component {
public:
    savs* 存档 = nullptr;                     ///< the save store
    engine::GameObject* 面板 = nullptr;       ///< the panel, inactive until opened
    std::vector<engine::Button*> 行;          ///< one row per backup (存档备份::保留份数 + 保留天数 of them)
    std::vector<engine::Text*> 行文字;        ///< each row's caption
    engine::Text* 空提示 = nullptr;           ///< "还没有备份" while there is none
    engine::GameObject* 确认框 = nullptr;     ///< the confirmation, inactive until a row is chosen
    engine::Text* 确认文本 = nullptr;         ///< which backup will be played

    /// Reads the backups into the rows and shows the panel.
    void 打开();
    void 关闭();
    /// Row `i` was chosen: asks for confirmation.
    void 选择(std::size_t i);
    /// Keeps the current game as a backup and plays the chosen one.
    void 确认();
    void 取消();

    /// One row's caption for a backup.
    static std::string 行文本(const 存档备份::条目& 条目);

private:
    std::vector<存档备份::条目> 条目_;
    std::optional<std::size_t> 选中_;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&恢复备份::存档, &恢复备份::面板, &恢复备份::行, &恢复备份::行文字, &恢复备份::空提示, &恢复备份::确认框, &恢复备份::确认文本> 控件字段{};
};
