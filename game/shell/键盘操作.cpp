#include "game/shell/键盘操作.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "game/shell/底部按钮.h"

void 键盘操作::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (遮挡 && 遮挡->activeInHierarchy()) return;
    if (Input::textEditing()) return;  // digits and space type into the text field
    if (导航) {
        constexpr std::array<KeyCode, 5> 数字键 = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                                KeyCode::Alpha5};
        auto 页签 = 导航->按钮();
        for (std::size_t i = 0; i < 数字键.size(); ++i)
            if (Input::GetKeyDown(数字键[i]) && 页签[i]) engine::EventSystem::click(页签[i]->gameObject());
    }
    if (点击BOSS && (Input::GetKey(KeyCode::Space) || Input::GetKey(KeyCode::Return))) 点击BOSS();
}
