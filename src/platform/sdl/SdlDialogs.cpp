/*
 * Shows popups as SDL message boxes, or logs them when there is no window. A question gets its
 * answer from the pressed button, or from scripted when headless, and hands it to the callback.
 * That callback runs before question returns, so callers never wait for a later event.
 */
#include "platform/sdl/SdlDialogs.h"

#include <SDL.h>

namespace cc {

SdlDialogs::SdlDialogs(SDL_Window* window, Log& log, DialogScript script)
    : window_(window), log_(log), script_(std::move(script)) {}

// Takes answers from the front and uses each once. When the queue is empty, the default is
// returned as often as asked.
bool SdlDialogs::scripted() {
    if (script_.answers.empty()) return script_.defaultAnswer;
    const bool a = script_.answers.front();
    script_.answers.pop_front();
    return a;
}

void SdlDialogs::message(const std::string& title, const std::string& text, const std::string& button) {
    if (!window_) {
        log_.write("Dialog: " + title + ": " + text);
        return;
    }
    // Return and Escape both press the single button.
    SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
                                button.empty() ? "OK" : button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), text.c_str(), 1, &ok, nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        log_.write("Dialog: " + title + ": " + text + " (could not be shown: " + SDL_GetError() + ")");
}

void SdlDialogs::question(const std::string& title, const std::string& text, const std::string& yes,
                          const std::string& no, std::function<void(bool)> answer) {
    bool result = false;
    if (!window_) {
        result = scripted();
        log_.write("Dialog: " + title + ": " + text + " -> " + (result ? yes : no));
    } else {
        // The ids, not the positions, carry the answer: 1 is yes and 0 is no. Return picks yes and
        // Escape picks no.
        const SDL_MessageBoxButtonData buttons[2] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no.c_str()},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes.c_str()},
        };
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(), text.c_str(), 2, buttons, nullptr};
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            // A box that fails to open must still produce an answer, so the script's default
            // stands in without using up a queued one.
            result = script_.defaultAnswer;
            log_.write("Dialog: " + title + ": " + text + " (could not be shown: " + SDL_GetError() + ")");
        } else {
            result = pressed == 1;  // closing the box counts as the second button
        }
    }
    // Called last, with a local result, so nothing in this object is read after the callback.
    if (answer) answer(result);
}

}  // namespace cc
