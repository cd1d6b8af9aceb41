#include "engine/core/Input.h"

namespace engine {

void Input::pressKey(KeyCode key) {
    // Repeated presses of a held key do not count as down again.
    if (!held_[index(key)]) down_[index(key)] = true;
    held_[index(key)] = true;
}

void Input::releaseKey(KeyCode key) { held_[index(key)] = false; }

void Input::sendPointer(const PointerEvent& event) {
    if (pointerHandler_) pointerHandler_(event);
}

void Input::reset() {
    down_.fill(false);
    held_.fill(false);
    pointerHandler_ = nullptr;
    typed_.clear();
    editingNow_ = editingBefore_ = false;
}

}  // namespace engine
