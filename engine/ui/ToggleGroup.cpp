/*
 * Holds non-owning pointers to the toggles in joining order and enforces the group's rule by
 * calling back into them. A toggle that turns on calls NotifyToggleOn, which switches the others
 * off through their setters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    // Clears the back pointers so that toggles outliving the group don't unregister from it later.
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::registerToggle(Toggle& t) {
    if (!contains(&t)) toggles_.push_back(&t);
}

void ToggleGroup::unregisterToggle(Toggle& t) { std::erase(toggles_, &t); }

bool ToggleGroup::contains(const Toggle* t) const {
    return std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

// Handlers run while this loops and may move toggles between groups, so the loop walks a copy and skips
// toggles that have left.
void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    std::vector<Toggle*> copy = toggles_;
    for (Toggle* t : copy) {
        // contains() compares addresses only, so a toggle destroyed by a handler, having
        // unregistered itself, is not dereferenced.
        if (t == &on || !contains(t)) continue;
        if (notify)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool saved = allowSwitchOff;
    // Without this, Toggle::set would turn the last toggle straight back on.
    allowSwitchOff = true;
    std::vector<Toggle*> copy = toggles_;
    for (Toggle* t : copy)
        if (contains(t)) t->set(false, notify);
    allowSwitchOff = saved;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->setIsOn(true);
    std::vector<Toggle*> on = ActiveToggles();
    // Index 0 stays on, which lets Toggle::set accept the others going off.
    for (std::size_t i = 1; i < on.size(); ++i)
        if (contains(on[i])) on[i]->setIsOn(false);
}

}  // namespace engine
