// What a window started second on a data folder in use shows instead of the game: the message that another
// copy of the game plays on the folder, and the exit button. The program exits with status 1 after it.
// Its screen is built by game/scenes/占用场景.cpp (`占用场景::构建`).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/控件字段.h"

namespace engine {
class Text;
}  // namespace engine

class 文件夹占用 : public engine::Component {
public:
    engine::Text* 文本 = nullptr;  ///< the message

    /// The message to show ("游戏已在运行，数据文件夹被占用：DIR"), set by the program before the scene loads.
    static inline std::string 消息;

    void Awake() override;
    /// Quits (the close button of the window does the same).
    void 退出();

    /// The fields its screen builder fills (game/state/控件字段.h).
    static inline const 控件字段表<&文件夹占用::文本> 控件字段{};
};
