#pragma once
// The full-screen ad the local ad network shows inside the game's window: a house ad for another
// game with a countdown, a close button that appears when the countdown ends, and an install
// button. It covers the whole canvas and swallows touches, as a real ad's screen does. For a
// rewarded ad the reward is earned when the countdown (the "video") ends.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Task.h"

namespace cc {

class LocalAdPanel : public Component {
public:
    struct Setup {
        bool rewarded = false;
        double countdownSeconds = 5;   // the video's length, or the wait before an interstitial can be skipped
        double autoCloseSeconds = -1;  // closes by itself this long after the close button shows; < 0 never
        bool clickable = false;        // shows the install button
    };

    explicit LocalAdPanel(Setup setup) : setup_(setup) {}

    std::function<void()> onEarned;   // the rewarded countdown ran out
    std::function<void()> onClicked;  // the install button
    std::function<void()> onClosed;   // the close button, or the panel went away

    // Sets the panel up for its kind at once, before it is first drawn.
    void prepare();
    void start() override;
    bool onAction(std::string_view action, GameObject& source) override;
    void onDestroy() override;

    // True once the close button shows.
    bool closable() const { return closable_; }
    // Closes as the close button does (only once it shows).
    void close();

    // Names inside the panel template.
    static constexpr std::string_view kCloseAction = "AdClose";
    static constexpr std::string_view kClickAction = "AdClick";

private:
    Task Countdown();
    void setText(std::string_view path, const std::string& text);
    void setActive(std::string_view path, bool active);

    Setup setup_;
    bool closable_ = false;
    bool closed_ = false;
};

}  // namespace cc
