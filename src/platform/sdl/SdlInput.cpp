/*
 * Translates SDL events into pointer, back key, audio and pause calls on the engine. Mouse and
 * touch share one pointer: mouseHeld_ and finger_ record which of them holds it, and while one
 * does, a press from the other is ignored. last_ keeps the latest canvas position, so release can
 * end a press when no release event will come.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace cc {

// Ends the press at the last known position. With nothing held it sends no event, so calling it
// twice is harmless.
void SdlInput::release() {
    if (mouseHeld_ || finger_) engine_.input.pointerUp(last_);
    mouseHeld_ = false;
    finger_.reset();
}

bool SdlInput::handle(const SDL_Event& e, const PointerSpace& space) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // A touch also arrives as a mouse event; the finger events below already carry it.
            const bool fromTouch = (e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID;
            if (fromTouch || finger_) return false;
            if (e.type == SDL_MOUSEMOTION) {
                // Moves are passed on with no button held as well, so the engine also sees the
                // pointer hover.
                last_ = space.fromWindowPoint({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                engine_.input.pointerMove(last_);
                return true;
            }
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            last_ = space.fromWindowPoint({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (mouseHeld_) return false;
                mouseHeld_ = true;
                engine_.input.pointerDown(last_);
            } else {
                // After release has ended a press, for instance on focus loss, the late button-up
                // is dropped here and the engine gets no second pointerUp.
                if (!mouseHeld_) return false;
                mouseHeld_ = false;
                engine_.input.pointerUp(last_);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger is the pointer; others are ignored until it lifts (single touch).
            const std::int64_t id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (finger_ || mouseHeld_) return false;
                finger_ = id;
                // SDL gives finger positions as fractions of the window, not in points as for the
                // mouse, hence the separate conversion.
                last_ = space.fromTouch({e.tfinger.x, e.tfinger.y});
                engine_.input.pointerDown(last_);
                return true;
            }
            // Events from any other finger stop here, so a second touch can neither move nor lift
            // the pointer.
            if (!finger_ || *finger_ != id) return false;
            last_ = space.fromTouch({e.tfinger.x, e.tfinger.y});
            if (e.type == SDL_FINGERMOTION) {
                engine_.input.pointerMove(last_);
            } else {
                finger_.reset();
                engine_.input.pointerUp(last_);
            }
            return true;
        }
        case SDL_KEYDOWN:
            // Holding the key down counts as one press.
            if (e.key.repeat) return false;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // The engine gets the back key if no handler is set or the handler declines it.
                // Either way the event counts as used.
                if (!onBack || !onBack()) engine_.input.backKey();
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                release();
                engine_.audio().pauseAll();
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                engine_.audio().resumeAll();
                return true;
            }
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            // The held pointer is let go and the audio paused before onPause runs, so its handler
            // finds the input already settled.
            release();
            engine_.audio().pauseAll();
            if (onPause) onPause(true);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.audio().resumeAll();
            if (onPause) onPause(false);
            return true;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Leaving is a pause that never resumes: the lives are saved and the reminder set.
            if (onPause) onPause(true);
            engine_.device().quit();
            return true;
        default: return false;
    }
}

}  // namespace cc
