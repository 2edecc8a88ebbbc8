/*
 * Queues messages and questions and shows them one by one, or settles them on the spot in headless
 * mode. Both kinds pass through enqueue as a Pending. In a window, showNext turns the front one
 * into a panel, whose answer callback frees the slot and calls showNext again.
 */
#include "platform/sdl/InGameDialogs.h"

#include "engine/Engine.h"
#include "platform/sdl/DialogPanel.h"

namespace cc {

InGameDialogs::InGameDialogs(Mode mode, Log& log, DialogScript script)
    : mode_(mode), log_(log), script_(std::move(script)) {}

void InGameDialogs::attach(Engine& engine) {
    engine_ = &engine;
    showNext();
}

void InGameDialogs::message(const std::string& title, const std::string& text, const std::string& button) {
    enqueue({title, text, button.empty() ? "OK" : button, "", nullptr});
}

void InGameDialogs::question(const std::string& title, const std::string& text, const std::string& yes,
                             const std::string& no, std::function<void(bool)> answer) {
    // An empty second label marks a message, so a question must have one; without it,
    // answerHeadless would return before calling the answer callback.
    enqueue({title, text, yes, no.empty() ? "Cancel" : no, std::move(answer)});
}

void InGameDialogs::enqueue(Pending p) {
    if (mode_ == Mode::Headless) return answerHeadless(p);
    log_.write("Dialog: " + p.title + ": " + p.text);
    queue_.push_back(std::move(p));
    showNext();
}

void InGameDialogs::answerHeadless(Pending& p) {
    if (p.second.empty()) {
        log_.write("Dialog: " + p.title + ": " + p.text);
        return;
    }
    bool yes = script_.defaultAnswer;
    if (!script_.answers.empty()) {
        // Taken off the script before the callback runs, so a question asked from inside it gets
        // the next answer.
        yes = script_.answers.front();
        script_.answers.pop_front();
    }
    log_.write("Dialog: " + p.title + ": " + p.text + " -> " + (yes ? p.first : p.second));
    if (p.answer) p.answer(yes);
}

void InGameDialogs::showNext() {
    if (!engine_ || current_ || queue_.empty()) return;
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    GameObject* root = engine_->instantiate(kTemplate, nullptr, false);
    if (!root) {
        // Without its template nothing could answer it: answer as a headless run would, so the
        // game never waits for ever (the engine logged the missing template).
        answerHeadless(p);
        return showNext();
    }
    root->setSpace(Space::Canvas);
    root->sortingLayer = kSortingLayer;
    engine_->world.setPersistent(*root);  // a native popup outlives the scene behind it
    current_ = ObjectRef(root);
    auto& panel = root->add<DialogPanel>(DialogPanel::Setup{p.title, p.text, p.first, p.second});
    panel.prepare();
    const bool isQuestion = !p.second.empty();
    panel.onAnswer = [this, isQuestion, first = p.first, second = p.second, answer = std::move(p.answer)](bool yes) {
        // Cleared before the callback, which may ask for another popup: showNext can then show the
        // front of the queue from there, and the call below finds the slot taken and returns.
        current_ = {};
        if (isQuestion) log_.write("Dialog answered: " + (yes ? first : second));
        if (answer) answer(yes);
        showNext();
    };
}

bool InGameDialogs::cancelShown() {
    GameObject* shown = current_.get();
    if (!shown) return false;
    if (auto* panel = shown->get<DialogPanel>()) panel->answer(false);
    // Also true when the object has no DialogPanel, so the key is still used up.
    return true;
}

}  // namespace cc
