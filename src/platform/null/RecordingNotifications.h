#pragma once
// Headless local notifications: nothing is shown; what is pending is kept so a test can see it.

#include <vector>

#include "platform/Notifications.h"

namespace cc {

class RecordingNotifications : public Notifications {
public:
    void cancelAll() override {
        pending.clear();
        ++cancellations;
    }
    void schedule(const LocalNotification& notification) override { pending.push_back(notification); }

    std::vector<LocalNotification> pending;  // scheduled and not cancelled, oldest first
    int cancellations = 0;
};

}  // namespace cc
