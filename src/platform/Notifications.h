#pragma once
// Local notifications: messages the device shows the player later, even while the game is closed
// (lives full again). The game cancels all of its pending ones and schedules one after a delay.

#include <string>

namespace cc {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // the icon's name in the app's package ("message")
    float iconRed = 1, iconGreen = 1, iconBlue = 1;  // the icon's tint, 0..1
    int delaySeconds = 0;  // from the moment it is scheduled
};

class Notifications {
public:
    virtual ~Notifications() = default;
    // Removes every notification of this game that has not been shown yet.
    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
};

}  // namespace cc
