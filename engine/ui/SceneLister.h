// Describes scene objects as one line of text each, for scripts (`print`) and for listing a scene's tree.
//
// A line holds fields separated by tabs:
//   path    names from the scene root joined by '/'
//   state   "active" or "inactive" (active in the hierarchy)
//   kinds   the object's widget components in order, joined by ',' (Text, Image, Button, Toggle,
//           ToggleGroup, Slider, Scrollbar, ScrollRect, CanvasGroup, RectMask2D, EventSystem,
//           CanvasScaler), or "-" for none
// then, only where they apply and in this order:
//   "on" / "off"        a toggle's state
//   "value=V"           a slider's or scroll bar's value (shortest form that reads back the same float)
//   "noninteractable"   a button, toggle, slider or scroll bar whose interactable flag is off
//   "text=T"            the text (last, so it may hold anything), with '\' '\n' '\r' '\t' written as
//                       \\ \n \r \t so that the line stays one line; colour tags are kept as written
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class Text;

class SceneLister {
public:
    /// Where an object's text comes from.
    enum class TextSource {
        Own,                ///< only a Text on the object itself
        OwnOrDescendant,    ///< the object's Text, else the first Text below it in drawing order
    };

    /// The line for `object` (see the header comment).
    static std::string describe(const GameObject& object, TextSource source = TextSource::Own);
    /// Writes the line of every object of `scene` (not the invisible root) in drawing order: each
    /// object before its children, siblings in order. Objects queued for destruction are left out.
    static void list(const Scene& scene, std::ostream& out);

    /// The widget kinds field alone ("-" for none).
    static std::string kinds(const GameObject& object);
    /// The Text `source` picks for `object`, or nullptr.
    static const Text* textOf(const GameObject& object, TextSource source);
    /// `value` with backslash, line breaks and tabs escaped as in the text field.
    static std::string escape(std::string_view value);
};

}  // namespace engine
