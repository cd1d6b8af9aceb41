// A one-line text field: while its object is shown it takes the text the player types (the system's text
// input, so an input method works too), Backspace deletes the last character and Paste (Ctrl+V) appends
// the clipboard's text. Its label shows the text, shortened in the middle when it is long (a pasted save
// is thousands of characters), or the placeholder while it is empty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"

namespace engine {

class Text;

class InputField : public Component {
public:
    Text* textComponent = nullptr;  ///< the label that shows the text
    std::string placeholder;        ///< shown while the text is empty
    std::size_t characterLimit = 0; ///< the most bytes the field holds (0: no limit); longer input is cut
    std::size_t shownCharacters = 60;  ///< a longer text is shown as its start, "…" and its end
    Event<const std::string&> onValueChanged;  ///< called with the new text after each change

    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit) and notifies.
    void setText(std::string_view value);
    /// Appends to the text (cut to the limit) and notifies, as typing and pasting do.
    void append(std::string_view value);

    void Start() override;
    void Update() override;

private:
    void changed();
    void show();
    std::string text_;
};

}  // namespace engine
