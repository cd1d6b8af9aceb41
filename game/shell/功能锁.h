// How a tab or button of a feature that opens with progress looks: while the save's flag is off, a lock
// glyph beside its caption and the caption dimmed; once the flag turns on during play, a "新" badge until
// the player first visits it (its tab is on, or its button is clicked). The refusal itself stays with
// the tab's or button's own handler.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "game/state/主题.h"
#include "game/state/控件字段.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

struct 基础;

class 功能锁 : public engine::Component {
public:
    bool 基础::*开放 = nullptr;           ///< the save's unlock flag
    engine::GameObject* 锁图标 = nullptr;  ///< shown while locked
    engine::GameObject* 新标记 = nullptr;  ///< shown from the opening until the first visit
    engine::Text* 文字 = nullptr;          ///< the caption, dimmed while locked
    engine::Toggle* 页签 = nullptr;        ///< a tab: being on counts as a visit
    engine::Color 开放色 = 主题::色::文字;      ///< the caption while open (the kit keeps the caption's own)
    engine::Color 锁定色 = 主题::色::锁定文字;  ///< the caption while locked

    void Start() override;
    void FixedUpdate() override;
    /// The player opened the feature (its button's click calls this).
    void 访问();

private:
    void 刷新();
    bool 开放了_ = false;
    bool 新_ = false;
    bool 已刷新_ = false;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&功能锁::锁图标, &功能锁::新标记, &功能锁::文字> 控件字段{};
};
