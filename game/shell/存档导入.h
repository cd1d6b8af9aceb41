// The export and the import of the settings. "导出存档" puts the game as one line of text
// (存档文本::导出文本) on the clipboard and into a new file of the data folder's "导出" folder, and says
// where on the prompt line. "导入存档" opens a dialog with a text field (a paste with Ctrl+V, or typing):
// each change of the text is read through the game's save reader; a text that reads shows the current
// game and the imported one side by side (stage, highest stage, gold, heroes) and lets the import be
// confirmed, one that does not says why and changes nothing. Confirming keeps the current game as a
// backup, then plays the imported one (the main scene starts again on it).
// Its screen is built by game/scenes/存档面板.cpp (`存档面板::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class savs;
struct 基础;

class 存档导入 : public engine::Component {
public:
    savs* 存档 = nullptr;                    ///< the save store
    engine::GameObject* 对话框 = nullptr;    ///< the import dialog, inactive until opened
    engine::InputField* 输入框 = nullptr;    ///< where the text is pasted
    engine::Text* 提示 = nullptr;            ///< what the text is: why it does not read, or that it does
    engine::Text* 当前存档 = nullptr;        ///< the current game's summary
    engine::Text* 导入存档 = nullptr;        ///< the imported game's summary
    engine::Button* 确认导入 = nullptr;      ///< interactable only while the text reads

    /// Copies the export text to the clipboard and writes its file; says where on the prompt line.
    void 导出();
    /// Opens the import dialog with an empty field.
    void 打开();
    void 关闭();
    /// Empties the text field.
    void 清空();
    /// Reads the field's text and shows what it holds.
    void 文字变了(const std::string& 文字);
    /// Keeps the current game as a backup and plays the imported one.
    void 确认();

    /// A game's summary for the side-by-side view.
    static std::string 摘要(const std::string& 标题, const 基础& 记录);

private:
    std::string 文件_;  ///< the save file's bytes of the text that read

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&存档导入::存档, &存档导入::对话框, &存档导入::输入框, &存档导入::提示, &存档导入::当前存档, &存档导入::导入存档,
                              &存档导入::确认导入> 控件字段{};
};
