// Builder of the save's panels opened from the settings: the buttons "恢复备份", "导出存档" and "导入存档"
// in the settings panel, the restore panel `恢复备份` with its confirmation, and the import dialog
// `存档导入` with its text field and the side-by-side view. Both lie over the settings panel and are
// inactive until their buttons open them.
#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class savs;

namespace 存档面板 {

/// Builds the three buttons into `settings` (the settings panel) and the panel "恢复备份" and the dialog
/// "导入存档" under `canvas`, driving `store`.
void 构建(engine::GameObject& canvas, engine::GameObject& settings, savs& store);

}  // namespace 存档面板
