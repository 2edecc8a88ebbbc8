#pragma once
// Native popups for the desktop build. In a window they are drawn by the game itself (a
// DialogPanel on a canvas over everything else, kept across scene changes) and never hold the
// frame loop: a message or question returns at once, the player's tap answers it later on the
// main loop, and the back key answers with the last button. One shows at a time; later ones wait
// their turn. Headless, none is shown: each is written to the log, and a question takes the
// next answer of its script at once, else the default.

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"

namespace cc {

class Engine;

// Answers for headless questions, in order (true = the first button).
struct DialogScript {
    std::deque<bool> answers;
    bool defaultAnswer = false;
};

class InGameDialogs : public Dialogs {
public:
    enum class Mode { Headless, Window };
    InGameDialogs(Mode mode, Log& log, DialogScript script = {});

    // The engine that draws the popups (Platform::engineAttach); popups asked for before wait.
    void attach(Engine& engine);

    void message(const std::string& title, const std::string& text, const std::string& button) override;
    void question(const std::string& title, const std::string& text, const std::string& yes, const std::string& no,
                  std::function<void(bool)> answer) override;

    // The back key: answers the popup on screen with its last button. False when none shows, so
    // the key goes to the game.
    bool cancelShown();
    // The popup on screen, if any, and how many wait behind it.
    GameObject* shown() const { return current_.get(); }
    std::size_t waiting() const { return queue_.size(); }

    static constexpr std::string_view kTemplate = "Prefabs/Dialogs/Dialog";
    static constexpr int kSortingLayer = 2000;  // over the game's popups, ads and store sheets

private:
    struct Pending {
        std::string title, text, first, second;  // second empty: a message
        std::function<void(bool)> answer;
    };
    void enqueue(Pending p);
    void showNext();
    void answerHeadless(Pending& p);

    Mode mode_;
    Log& log_;
    DialogScript script_;
    Engine* engine_ = nullptr;
    std::deque<Pending> queue_;
    ObjectRef current_;
};

}  // namespace cc
