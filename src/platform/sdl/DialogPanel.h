#pragma once
// One native-style popup drawn by the game in its own window: a dimmed background that swallows
// touches, a panel with a title, a text and one or two buttons (template Prefabs/Dialogs/Dialog).
// The player's tap on a button answers it once, on the main loop, and the panel goes away.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace cc {

class DialogPanel : public Component {
public:
    struct Setup {
        std::string title, text;
        std::string first;   // the first button ("OK", "Yes")
        std::string second;  // empty: a message with one button
    };

    explicit DialogPanel(Setup setup) : setup_(std::move(setup)) {}

    // Gets true for the first button, false for the second. Not called when the panel is taken
    // away unanswered (the game shutting down).
    std::function<void(bool first)> onAnswer;

    // Fills in the texts and shows the button row that fits, before the panel is first drawn.
    void prepare();
    bool onAction(std::string_view action, GameObject& source) override;
    // Answers as a button does: the panel goes, then onAnswer runs.
    void answer(bool first);
    bool answered() const { return answered_; }

    // Names inside the template.
    static constexpr std::string_view kFirstAction = "DialogFirst";
    static constexpr std::string_view kSecondAction = "DialogSecond";
    static constexpr std::string_view kOneButtonRow = "Panel/OneButton";
    static constexpr std::string_view kTwoButtonRow = "Panel/TwoButtons";

private:
    void setText(std::string_view path, const std::string& text);

    Setup setup_;
    bool answered_ = false;
};

}  // namespace cc
