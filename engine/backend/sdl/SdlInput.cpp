#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Input.h"

namespace engine {

namespace {

bool keyFor(SDL_Scancode code, KeyCode& key) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: key = KeyCode::Back; return true;
        case SDL_SCANCODE_1: key = KeyCode::Alpha1; return true;
        case SDL_SCANCODE_2: key = KeyCode::Alpha2; return true;
        case SDL_SCANCODE_3: key = KeyCode::Alpha3; return true;
        case SDL_SCANCODE_4: key = KeyCode::Alpha4; return true;
        case SDL_SCANCODE_5: key = KeyCode::Alpha5; return true;
        case SDL_SCANCODE_SPACE: key = KeyCode::Space; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: key = KeyCode::Return; return true;
        case SDL_SCANCODE_BACKSPACE: key = KeyCode::Backspace; return true;
        default: return false;
    }
}

// Ctrl+V, or Cmd+V on a Mac; by the key's place, so that it pastes whatever the keyboard layout.
bool isPaste(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_V && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}

}  // namespace

void SdlInput::handle(const SDL_Event& e, int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    float kx = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1;
    float ky = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1;
    auto fromWindow = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * kx, static_cast<float>(drawableHeight) - static_cast<float>(y) * ky};
    };
    auto fromTouch = [&](float x, float y) {
        return Vector2{x * static_cast<float>(drawableWidth), static_cast<float>(drawableHeight) * (1 - y)};
    };
    auto send = [](PointerEvent::Type type, Vector2 at, float wheel = 0) {
        PointerEvent p;
        p.type = type;
        p.position = at;
        p.wheel = wheel;
        Input::sendPointer(p);
    };

    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
            mouseDown_ = true;
            send(PointerEvent::Type::Down, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            send(PointerEvent::Type::Move, fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            send(PointerEvent::Type::Up, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps == 0) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            send(PointerEvent::Type::Wheel, fromWindow(mx, my), steps);
            break;
        }
        case SDL_FINGERDOWN:
            if (fingerDown_ || mouseDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            send(PointerEvent::Type::Down, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            send(PointerEvent::Type::Move, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            send(PointerEvent::Type::Up, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN: {
            KeyCode key;
            if (isPaste(e.key.keysym)) Input::pressKey(KeyCode::Paste);
            else if (keyFor(e.key.keysym.scancode, key)) Input::pressKey(key);  // repeats: pressKey ignores a held key
            // A held backspace deletes on each of the system's repeats.
            if (e.key.repeat && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
                Input::releaseKey(KeyCode::Backspace);
                Input::pressKey(KeyCode::Backspace);
            }
            break;
        }
        case SDL_KEYUP: {
            KeyCode key;
            if (e.key.keysym.scancode == SDL_SCANCODE_V) Input::releaseKey(KeyCode::Paste);
            if (keyFor(e.key.keysym.scancode, key)) Input::releaseKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            Input::typeText(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
