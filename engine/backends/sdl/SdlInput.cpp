/*
 * Translates one SDL event at a time into a call on the matching handler, or into a fullscreen
 * switch on the display. Three pieces of state last between events: whether the mouse is held,
 * which fingers are down, and whether the program is in the background. They let a drag or release
 * through only if its start was accepted, and keep background and foreground calls alternating. A
 * handler that was not set is skipped.
 */
#include "engine/backends/sdl/SdlInput.h"

#include "engine/backends/sdl/WindowDisplay.h"

namespace engine {

// Each call carries exactly one touch, so two fingers moving together arrive as two calls.
void SdlInput::touch(TouchRouter::Phase phase, int id, Vec2 viewPoint) {
    if (handlers_.touches) handlers_.touches(phase, {Touch{id, viewPoint}});
}

Vec2 SdlInput::onWindow(int windowX, int windowY) const {
    return display_.windowToSurface(static_cast<float>(windowX), static_cast<float>(windowY));
}

// The far edges count as inside: on a surface 480 wide, x = 480 is accepted.
bool SdlInput::onSurface(Vec2 viewPoint) const {
    const Size surface = display_.surfaceSize();
    return viewPoint.x >= 0 && viewPoint.y >= 0 && viewPoint.x <= surface.width && viewPoint.y <= surface.height;
}

// The first finger gets 1 and the second 2; if the first lifts and another lands, that one gets 3,
// so no id is shared by two fingers that are down. Numbering restarts at 1 once all have lifted.
// Releasing drops the entry but still returns its id for the final event.
int SdlInput::fingerId(SDL_FingerID finger, bool release) {
    auto known = fingers_.find(finger);
    int id = 0;
    if (known == fingers_.end()) {
        id = nextFinger_++;
        if (!release) fingers_.emplace(finger, id);
    } else {
        id = known->second;
        if (release) fingers_.erase(known);
    }
    if (fingers_.empty()) nextFinger_ = 1;
    return id;
}

// Minimising and the system's own background event can both arrive for one change; the flag lets
// the first through and ignores the second.
void SdlInput::toBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    if (handlers_.enteredBackground) handlers_.enteredBackground();
}

void SdlInput::toForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (handlers_.willEnterForeground) handlers_.willEnterForeground();
}

void SdlInput::handle(const SDL_Event& event) {
    using Phase = TouchRouter::Phase;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes out of touches are skipped, or one finger would count as
            // two touches.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                const Vec2 point = onWindow(event.button.x, event.button.y);
                if (!onSurface(point)) break;
                mouseDown_ = true;
                touch(Phase::Began, 0, point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                touch(Phase::Moved, 0, onWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // The release is not tested against the surface: a drag that ends over a bar must
            // still end its touch.
            if (mouseDown_ && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                mouseDown_ = false;
                touch(Phase::Ended, 0, onWindow(event.button.x, event.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0;
            int height = 0;
            // Finger positions come as fractions of the window, so 0.5 in a window 800 wide
            // becomes 400 before mapping.
            SDL_GetWindowSize(display_.window(), &width, &height);
            const Vec2 point = display_.windowToSurface(event.tfinger.x * static_cast<float>(width),
                                                        event.tfinger.y * static_cast<float>(height));
            const bool down = event.type == SDL_FINGERDOWN;
            const bool up = event.type == SDL_FINGERUP;
            // Looked up before fingerId runs, since that call adds or removes the entry.
            const bool known = fingers_.count(event.tfinger.fingerId) != 0;
            if (down ? !onSurface(point) : !known) break;  // began on a bar: not followed
            const Phase phase = down ? Phase::Began : up ? Phase::Ended : Phase::Moved;
            touch(phase, fingerId(event.tfinger.fingerId, up), point);
            break;
        }
        case SDL_KEYDOWN:
            // A held key repeats its event; without this, holding F11 would keep flipping
            // fullscreen.
            if (event.key.repeat) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    if (handlers_.backKey) handlers_.backKey();
                    break;
                case SDLK_F11: display_.toggleFullscreen(); break;
                case SDLK_h:
                    if (handlers_.toggleHitAreas) handlers_.toggleHitAreas();
                    break;
                default: break;
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) toBackground();
            // A window restored from maximised also sends this; toForeground ignores it unless the
            // program was in the background.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) toForeground();
            break;
        case SDL_APP_WILLENTERBACKGROUND: toBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: toForeground(); break;
        case SDL_RENDER_DEVICE_RESET:
            if (handlers_.surfaceLost) handlers_.surfaceLost();
            break;
        case SDL_QUIT:
            if (handlers_.quit) handlers_.quit();
            break;
        default: break;
    }
}

}  // namespace engine
