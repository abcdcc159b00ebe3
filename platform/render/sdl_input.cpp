/*
 * Translates one SDL event at a time into an InputEvent and pushes it to the queue. Pointer
 * positions go from window points to renderer pixels and then into the game view, while keys and
 * modifiers are mapped to the game's own codes. Events the game has no use for return false before
 * anything is queued. The table of touching fingers is the one state kept between calls, so finger
 * releases must pass through here too.
 */
#include "platform/render/sdl_input.h"

#include <map>

#include "platform/input_queue.h"

int GameKeyOf(SDL_Keycode key) {
    // SDL's codes for letters and digits are their ASCII characters, so they pass unchanged.
    if (key >= 'a' && key <= 'z') return int(key);
    if (key >= '0' && key <= '9') return int(key);
    // Relies on both sets of function keys being consecutive: F3 becomes Key::F1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return Key::F1 + int(key - SDLK_F1);
    switch (key) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_AC_BACK:
            return Key::Escape;  // the back key acts as Esc
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return 0;
    }
}

int GameModsOf(Uint16 mods) {
    int out = 0;
    // Each KMOD mask covers the left and right key, so either one sets the flag.
    if (mods & KMOD_CTRL) out |= KeyMod::Ctrl;
    if (mods & KMOD_SHIFT) out |= KeyMod::Shift;
    if (mods & KMOD_ALT) out |= KeyMod::Alt;
    return out;
}

namespace {
// With a window 800 points wide drawn 1600 pixels wide, kx is 2 and x = 100 becomes pixel 200. A
// zero window size falls back to a factor of 1 instead of dividing by it.
Vector2 ToView(const RenderView& view, int ww, int wh, float x, float y) {
    // Event coordinates are window points; the view is in renderer pixels.
    float kx = ww > 0 ? float(view.windowWidth) / float(ww) : 1.f;
    float ky = wh > 0 ? float(view.windowHeight) / float(wh) : 1.f;
    return view.WindowToView({x * kx, y * ky});
}

int ButtonOf(Uint8 b) {
    // Any button other than right or middle counts as 0, like the left one.
    return b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : 0;
}

// Fingers get small stable ids (1, 2, ...) for as long as they touch.
int FingerId(SDL_FingerID f, bool release) {
    static std::map<SDL_FingerID, int> ids;
    auto it = ids.find(f);
    int id = 0;
    if (it != ids.end()) {
        id = it->second;
    } else {
        // The smallest id no touching finger holds.
        for (id = 1;; ++id) {
            bool taken = false;
            for (auto& kv : ids) taken = taken || kv.second == id;
            if (!taken) break;
        }
        ids[f] = id;
    }
    // Erased only after the id was read, so the release still carries the id of its press.
    if (release) ids.erase(f);
    return id;
}
}  // namespace

bool TranslateSdlEvent(const SDL_Event& e, const RenderView& view, int ww, int wh, InputQueue& input) {
    InputEvent ev;
    switch (e.type) {
        case SDL_QUIT:
            ev.type = InputEvent::Type::Quit;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would double every press.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            ev.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            ev.position = ToView(view, ww, wh, float(e.button.x), float(e.button.y));
            ev.button = ButtonOf(e.button.button);
            // SDL's mouse button events carry no modifiers, so the current keyboard state is
            // asked.
            ev.mods = GameModsOf(Uint16(SDL_GetModState()));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            ev.type = InputEvent::Type::PointerMove;
            ev.position = ToView(view, ww, wh, float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int mx = 0, my = 0;
            // The wheel's place is taken from the mouse state, in the same window points as the
            // other mouse events.
            SDL_GetMouseState(&mx, &my);
            ev.type = InputEvent::Type::Wheel;
            ev.position = ToView(view, ww, wh, float(mx), float(my));
            // A flipped wheel reports reversed values; the factor turns them back, so a preciseY
            // of -1 becomes 1.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            ev.wheel = {e.wheel.preciseX * dir, e.wheel.preciseY * dir};
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                      : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                               : InputEvent::Type::PointerMove;
            // Finger coordinates are fractions of the window: 0.5 in a window 800 points wide is
            // point 400, which ToView then scales like a mouse position.
            ev.position = ToView(view, ww, wh, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
            ev.pointerId = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key acts once; the game's shortcuts are single presses.
            if (e.key.repeat) return false;
            ev.key = GameKeyOf(e.key.keysym.sym);
            // Code 0 marks a key without a mapping, and it is dropped on press and release alike.
            if (ev.key == 0) return false;
            ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            ev.mods = GameModsOf(e.key.keysym.mod);
            break;
        default:
            return false;
    }
    input.Push(ev);
    return true;
}
