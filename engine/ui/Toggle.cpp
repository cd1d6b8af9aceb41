#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (group_) group_->unregisterToggle(*this);
}

void Toggle::Awake() { showGraphic(); }

void Toggle::setIsOn(bool value) { set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { set(value, false); }

// The group is consulted after the new state is stored, so "any others on" looks only at the others:
// turning off the only one on in a group that must keep one stays on and reports no change.
void Toggle::set(bool value, bool notify) {
    bool previous = isOn_;
    isOn_ = value;
    if (group_ && group_->enabled &&
        (isOn_ || (!group_->allowSwitchOff && !group_->AnyTogglesOn()))) {
        isOn_ = true;
        group_->NotifyToggleOn(*this, notify);
    }
    showGraphic();
    if (notify && previous != isOn_) onValueChanged.Invoke(isOn_);
}

void Toggle::showGraphic() {
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::setGroup(ToggleGroup* newGroup) {
    if (newGroup == group_) return;
    if (group_) group_->unregisterToggle(*this);
    group_ = newGroup;
    if (!group_) return;
    group_->registerToggle(*this);
    if (isOn_) group_->NotifyToggleOn(*this, true);
}

bool Toggle::click() {
    if (!IsInteractable()) return false;
    setIsOn(!isOn_);
    return true;
}

}  // namespace engine
