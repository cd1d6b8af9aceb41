// An on/off switch (a check box, or a tab when it belongs to a toggle group). Its checkmark object is
// shown exactly while it is on. In a group, turning it on turns the group's others off, and unless the
// group allows none to be on, the last one on cannot be turned off.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public Selectable {
public:
    ~Toggle() override;

    GameObject* graphic = nullptr;  ///< the checkmark, active while on
    Event<bool> onValueChanged;     ///< called with the new state after a change

    bool isOn() const { return isOn_; }
    /// Sets the state, applying the group's rules; handlers run only if the state changed. Works
    /// whatever the interactable flag says: game code may set what the player may not.
    void setIsOn(bool value);
    /// The same without running the handlers (the group's others change silently too).
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return group_; }
    /// Moves the toggle into `newGroup` (nullptr: none); if it is on, the group's others turn off.
    void setGroup(ToggleGroup* newGroup);

    /// The player's click: flips the state if the toggle takes input now; returns whether it did.
    bool click();

    void Awake() override;

private:
    friend class ToggleGroup;
    void set(bool value, bool notify);
    void showGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
