// The notice dialog: a modal panel with a title, a message, up to three amounts and an optional
// confirm button. Shown by moving it onto the screen centre, hidden by moving it far to the right.
// Its screen is built by game/scenes/提示框.cpp (`提示框::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class 功能性提示 : public engine::Component {
public:
    engine::Text* 文本组件 = nullptr;       ///< message
    engine::Text* 文本标题 = nullptr;       ///< title
    engine::RectTransform* canvas = nullptr;  ///< its position is the screen centre
    engine::GameObject* 确定轮回 = nullptr;   ///< confirm-reincarnation button
    engine::Text* 兽肉文本 = nullptr;       ///< beast meat amount
    engine::Text* 魂晶文本 = nullptr;       ///< soul crystal amount
    engine::Text* 钻石文本 = nullptr;       ///< diamond amount
    engine::GameObject* 关闭按钮 = nullptr;  ///< optional: centred while the confirm button is hidden, else
                                             ///< mirrored to it

    static 功能性提示* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// Shows the dialog with the confirm button exactly when `是否`.
    void 提示(bool 是否, const std::string& 标题, const std::string& 提示文本, const std::string& 兽肉,
              const std::string& 魂晶);
    /// The same, with a diamond amount.
    void 奖励提示(bool 是否, const std::string& 标题, const std::string& 提示文本, const std::string& 兽肉,
                  const std::string& 魂晶, const std::string& 钻石);
    /// Hides the dialog 5000 units to the right of the centre.
    void 退出();

private:
    static inline 功能性提示* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&功能性提示::文本组件, &功能性提示::文本标题, &功能性提示::canvas, &功能性提示::确定轮回, &功能性提示::兽肉文本, &功能性提示::魂晶文本,
                              &功能性提示::钻石文本, &功能性提示::关闭按钮> 控件字段{};
};
