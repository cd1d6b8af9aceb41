// The general straight-line drawer: when it starts it draws one line between the anchored positions of
// `startPoint` and `endPoint`. The map's lines use the same geometry (连线几何).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DrawLine : public engine::Component {
public:
    engine::RectTransform* startPoint = nullptr;
    engine::RectTransform* endPoint = nullptr;
    engine::Template linePrefab;
    float lineWidth = 0;                     ///< 10 once awake
    engine::GameObject* m_line = nullptr;    ///< read by no rule
    engine::RectTransform* m_rect = nullptr;  ///< this component's own rectangle
    engine::RectTransform* m_lineRect = nullptr;  ///< read by no rule

    void Awake() override;
    void Start() override;
    /// A copy of `linePrefab` under this object's parent, stretched from a to b.
    void DrawStraightLine(engine::Vector2 a, engine::Vector2 b);
};
