// Routes the pointer to the widgets of its scene. It installs itself as the input's pointer handler
// when it wakes and removes itself when destroyed.
//
// Hit test: the objects are walked from the top of the drawing order down (higher layers over lower ones,
// see Layer; then later siblings over earlier ones, children over their parent). An object is hit when it
// is active, one of its enabled graphics with `raycastTarget` contains the point (and, for an image, its
// hit filter accepts it), no mask above clips the point away, and every canvas group above blocks
// raycasts. The first object hit wins; an on-screen modal layer takes the points its widgets miss.
//
// Clicks: a press and a release over the same button or toggle (the nearest one at or above the hit
// object) click it, and the widget decides whether it takes the click. A press on a slider or scroll bar
// drags its value at once; a press inside a scroll view that moves more than `dragThreshold` pixels
// drags the content (from the press point) and is no click. The wheel scrolls the scroll view under the
// pointer.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Range;
class Scene;
class ScrollRect;

class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    static inline EventSystem* instance = nullptr;  ///< the one that receives the pointer

    float dragThreshold = 10;  ///< pixels a press may wander before it becomes a scroll drag

    void Awake() override;
    void OnDestroy() override;

    /// Handles one pointer event in this object's scene.
    void handle(const PointerEvent& event);

    /// The topmost object hit at `screenPoint` in `scene`, or nullptr.
    static GameObject* raycast(const Scene& scene, Vector2 screenPoint);
    /// The same in the running engine's active scene (or, without one, the instance's scene).
    static GameObject* raycast(Vector2 screenPoint);

    /// Clicks the button or toggle on `object` as the player would; refused (false) when the object is
    /// inactive, a canvas group above lets the pointer through, or the widget does not take input.
    static bool click(GameObject& object);
    /// Sends a press and a release at `screenPoint` through the input.
    static void tap(Vector2 screenPoint);
    /// Sends a press at `from`, a move to `to` and a release there through the input.
    static void drag(Vector2 from, Vector2 to);

    /// Drops any reference to `widget` (called when a draggable widget goes away).
    static void forget(const Component* widget);

private:
    void press(Vector2 p);
    void move(Vector2 p);
    void release(Vector2 p);
    void wheel(Vector2 p, float steps);
    void reset();

    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pressPoint_{};
    Vector2 lastPoint_{};
    const Scene* pressScene_ = nullptr;
    std::size_t pressClickId_ = 0;  ///< object of the pressed button or toggle, 0 for none
    ScrollRect* scroll_ = nullptr;  ///< scroll view that a drag of this press would move
    Range* range_ = nullptr;        ///< slider or scroll bar being dragged
};

}  // namespace engine
