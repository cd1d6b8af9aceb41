/*
 * Fits the canvas to the screen with one uniform scale: scaleFor computes it from sizes alone, and
 * apply writes it to the transform.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

Vector2 CanvasScaler::productReference() {
    const Product& product = Application::product();
    return {static_cast<float>(product.referenceWidth), static_cast<float>(product.referenceHeight)};
}

float CanvasScaler::scaleFor(int width, int height, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // The smaller ratio keeps both axes inside: a 1000 × 500 reference on a 1500 × 1000 screen
    // gives min(1.5, 2) = 1.5, covering 1500 × 750.
    return std::min(static_cast<float>(width) / reference.x, static_cast<float>(height) / reference.y);
}

void CanvasScaler::apply() {
    float s = scaleFor(Screen::width(), Screen::height(), referenceResolution);
    RectTransform& t = transform();
    t.localScale = {s, s};
    t.setPosition({static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, t.position().z});
}

}  // namespace engine
