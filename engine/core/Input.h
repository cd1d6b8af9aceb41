// Keys and pointer events as the game sees them. The backend feeds them in before each frame; the
// "down" state of a key lasts for the frame in which it was pressed.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : std::size_t {
    Back,  ///< Escape on the desktop, the back key on Android
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Space,
    Return,
    Backspace,  ///< deletes the character before the end of a text field
    Paste,      ///< Ctrl+V (Cmd+V on a Mac): the clipboard into a text field
    Count
};

/// A press, move, release or wheel turn of the pointer, in screen pixels (y up).
struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel };
    Type type = Type::Down;
    Vector2 position{};
    float wheel = 0;  ///< wheel steps, positive away from the player
};

class Input {
public:
    /// True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key) { return down_[index(key)]; }
    /// True while the key is held.
    static bool GetKey(KeyCode key) { return held_[index(key)]; }

    /// The text typed during this frame (UTF-8, from the system's text input: a keyboard, an input method).
    static const std::string& typedText() { return typed_; }
    /// True while a text field takes the keyboard (it claimed it this frame or the last): keys that also
    /// type (digits, space) then only type.
    static bool textEditing() { return editingNow_ || editingBefore_; }
    /// A text field takes the keyboard for this frame and the next (it claims it every frame it is shown).
    static void claimText() { editingNow_ = true; }

    // Fed by the backend (and by tests).
    static void typeText(std::string_view text) { typed_ += text; }
    static void pressKey(KeyCode key);
    static void releaseKey(KeyCode key);
    /// Routes a pointer event to the installed handler (the UI's event system).
    static void sendPointer(const PointerEvent& event);
    using PointerHandler = std::function<void(const PointerEvent&)>;
    static void setPointerHandler(PointerHandler handler) { pointerHandler_ = std::move(handler); }

    /// Ends the frame: keys pressed during it are no longer "down".
    static void endFrame() {
        down_.fill(false);
        typed_.clear();
        editingBefore_ = editingNow_;
        editingNow_ = false;
    }
    static void reset();

private:
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    static inline std::array<bool, static_cast<std::size_t>(KeyCode::Count)> down_{};
    static inline std::array<bool, static_cast<std::size_t>(KeyCode::Count)> held_{};
    static inline PointerHandler pointerHandler_;
    static inline std::string typed_;
    static inline bool editingNow_ = false;
    static inline bool editingBefore_ = false;
};

}  // namespace engine
