// A set of toggles of which at most one is on (the bottom tab bar). Toggles join with
// Toggle::setGroup. When the group starts it repairs its state: with switch-off not allowed and none
// on, the first toggle turns on; with several on, all but the first turn off.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff = false;  ///< whether the player may turn the last toggle on off

    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    /// Turns every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool notify = true);
    /// Turns every toggle but `on` off (called by a toggle that turned on).
    void NotifyToggleOn(Toggle& on, bool notify = true);
    /// Applies the start-up repair described above.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    void registerToggle(Toggle& t);
    void unregisterToggle(Toggle& t);
    bool contains(const Toggle* t) const;

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
