/*
 * Draws one line on start if both end points are set, leaving its placement to 连线几何.
 */
#include "game/dungeon/DrawLine.h"

#include "engine/core/GameObject.h"
#include "game/dungeon/连线几何.h"

void DrawLine::Awake() {
    // Replaces a width set before waking; another width has to be set later.
    lineWidth = 10;
    m_rect = &transform();
}

void DrawLine::Start() {
    if (startPoint && endPoint) DrawStraightLine(startPoint->localPosition.xy(), endPoint->localPosition.xy());
}

void DrawLine::DrawStraightLine(engine::Vector2 a, engine::Vector2 b) {
    if (!linePrefab) return;
    engine::GameObject& 线 = gameObject().scene().instantiate(linePrefab, gameObject().parent(), "线");
    连线几何::摆放(线.transform(), a, b, lineWidth);
}
