#pragma once
// Native popups: a message box with one button, and a two-button question answered through a
// callback (on the main loop). Headless, they never block.

#include <functional>
#include <string>

namespace cc {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& title, const std::string& text, const std::string& button) = 0;
    // `answer` gets true for the first button, false for the second.
    virtual void question(const std::string& title, const std::string& text, const std::string& yes,
                          const std::string& no, std::function<void(bool)> answer) = 0;
};

}  // namespace cc
