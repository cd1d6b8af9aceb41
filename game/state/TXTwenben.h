// The prompt line: one label on which any screen shows a short message that grows a little and
// disappears after its time. Also the game's decimal-rounding helpers.
// Its screen is built by game/scenes/SampleScene.cpp (`SampleScene::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Text;
}

class TXTwenben : public engine::Component {
public:
    engine::Text* 文本 = nullptr;  ///< the prompt label (its object is shown and hidden)
    float 时间 = 0;                ///< how long the current prompt stays, seconds

    static TXTwenben* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    /// Shows `文字` at font size 30 for `显示时间` seconds, replacing any prompt on the label.
    void 提示文本(const std::string& 文字, float 显示时间);
    /// The same for 1 s, without showing the label if it is hidden.
    void 提示文本1(const std::string& 文字);
    /// 提示文本 on the scene's prompt line, when there is one (a scene without it shows nothing).
    static void 提示(const std::string& 文字, float 显示时间) {
        if (TXTwenben* 行 = Instance()) 行->提示文本(文字, 显示时间);
    }

    /// The value with two decimals (halves away from zero), as a double.
    static double 限制小数点(double 数值);
    /// The value rounded to `保留小数位` decimals, halves to even.
    static double 四舍五入(double 数值, int 保留小数位);
    /// The value with four decimals (halves away from zero), as a double.
    static double 限制小数点五位(double 数值);

private:
    static inline TXTwenben* instance = nullptr;

public:
    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&TXTwenben::文本> 控件字段{};
};
