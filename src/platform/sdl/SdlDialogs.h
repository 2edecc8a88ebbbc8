#pragma once
// Native popups. In a window: SDL message boxes over the game's window (they hold the game
// until answered, as native popups do). Headless: never shown and never blocking; each popup is
// written to the log, and a question takes the next answer of its script, else the default.

#include <deque>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Log.h"

struct SDL_Window;

namespace cc {

// Answers for headless questions, in order (true = the first button).
struct DialogScript {
    std::deque<bool> answers;
    bool defaultAnswer = false;
};

class SdlDialogs : public Dialogs {
public:
    // `window` nullptr: headless.
    SdlDialogs(SDL_Window* window, Log& log, DialogScript script = {});

    void message(const std::string& title, const std::string& text, const std::string& button) override;
    void question(const std::string& title, const std::string& text, const std::string& yes, const std::string& no,
                  std::function<void(bool)> answer) override;

private:
    bool scripted();

    SDL_Window* window_;
    Log& log_;
    DialogScript script_;
};

}  // namespace cc
