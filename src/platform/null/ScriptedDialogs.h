#pragma once
// Native popups without a screen: messages are recorded, questions are answered from a script
// (or with a default answer) on the spot, so nothing ever blocks.

#include <deque>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace cc {

class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        std::string title, text;
    };
    void message(const std::string& title, const std::string& text, const std::string&) override {
        shown.push_back({title, text});
    }
    void question(const std::string& title, const std::string& text, const std::string&,
                  const std::string&, std::function<void(bool)> answer) override {
        shown.push_back({title, text});
        bool yes = defaultAnswer;
        if (!answers.empty()) {
            yes = answers.front();
            answers.pop_front();
        }
        if (answer) answer(yes);
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    bool defaultAnswer = false;
};

}  // namespace cc
