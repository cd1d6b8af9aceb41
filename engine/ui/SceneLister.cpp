#include "engine/ui/SceneLister.h"

#include <charconv>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

/// The kind name of one component, or nullptr for components that are not widgets.
const char* kindOf(const Component& c) {
    // Most derived first: a Slider and a Scrollbar are Ranges, Text and Image are Graphics.
    if (dynamic_cast<const Text*>(&c)) return "Text";
    if (dynamic_cast<const Image*>(&c)) return "Image";
    if (dynamic_cast<const Button*>(&c)) return "Button";
    if (dynamic_cast<const Toggle*>(&c)) return "Toggle";
    if (dynamic_cast<const ToggleGroup*>(&c)) return "ToggleGroup";
    if (dynamic_cast<const Slider*>(&c)) return "Slider";
    if (dynamic_cast<const Scrollbar*>(&c)) return "Scrollbar";
    if (dynamic_cast<const ScrollRect*>(&c)) return "ScrollRect";
    if (dynamic_cast<const CanvasGroup*>(&c)) return "CanvasGroup";
    if (dynamic_cast<const RectMask2D*>(&c)) return "RectMask2D";
    if (dynamic_cast<const EventSystem*>(&c)) return "EventSystem";
    if (dynamic_cast<const CanvasScaler*>(&c)) return "CanvasScaler";
    return nullptr;
}

// Searches depth first: a child's own Text, then everything below that child, then the next
// sibling. A child queued for destruction is passed over together with its subtree, while inactive
// children are still searched.
const Text* firstTextBelow(const GameObject& object) {
    for (auto& child : object.children()) {
        if (child->destroyPending()) continue;
        if (auto* t = child->GetComponent<Text>()) return t;
        if (auto* t = firstTextBelow(*child)) return t;
    }
    return nullptr;
}

std::string shortest(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating NUL, so the string is built from the range up to `end`.
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

std::string SceneLister::kinds(const GameObject& object) {
    std::string out;
    for (auto& c : object.components()) {
        const char* kind = kindOf(*c);
        if (!kind) continue;
        if (!out.empty()) out += ',';
        out += kind;
    }
    return out.empty() ? "-" : out;
}

const Text* SceneLister::textOf(const GameObject& object, TextSource source) {
    if (auto* t = object.GetComponent<Text>()) return t;
    return source == TextSource::OwnOrDescendant ? firstTextBelow(object) : nullptr;
}

// The backslash is escaped as well, so that a backslash followed by the letter n in the text stays
// distinct from a line break. Multi-byte UTF-8 characters pass through unchanged, since none of
// their bytes equals one of these ASCII characters.
std::string SceneLister::escape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string SceneLister::describe(const GameObject& object, TextSource source) {
    std::string line = object.path();
    line += object.activeInHierarchy() ? "\tactive\t" : "\tinactive\t";
    line += kinds(object);
    if (auto* toggle = object.GetComponent<Toggle>()) line += toggle->isOn() ? "\ton" : "\toff";
    if (auto* range = object.GetComponent<Range>()) line += "\tvalue=" + shortest(range->value());
    if (auto* selectable = object.GetComponent<Selectable>(); selectable && !selectable->selfInteractable())
        line += "\tnoninteractable";
    if (const Text* text = textOf(object, source)) line += "\ttext=" + escape(text->text());
    return line;
}

void SceneLister::list(const Scene& scene, std::ostream& out) {
    // A std::function is used because the lambda has to call itself by name. Only children are
    // written, which keeps the root out of the listing, and skipping a child queued for
    // destruction also skips its descendants.
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        for (auto& child : o.children()) {
            if (child->destroyPending()) continue;
            out << describe(*child) << '\n';
            visit(*child);
        }
    };
    visit(scene.root());
}

}  // namespace engine
