/*
 * Stores the lives together with the time of storing when play is paused, and on return puts them
 * back but leaves settling the time away to the lives bar.
 */
#include "economy/LifeInfo.h"

#include "economy/Life.h"
#include "game/Game.h"
#include "platform/Notifications.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

int fullLivesDelaySeconds(int life, int maxLife, float timer, float recoverySeconds) {
    const int missing = maxLife - life;
    double delay = 82800;  // 23 hours: a reminder when nothing is missing
    // The running countdown already covers the first missing life, so only the others take a full
    // period: 3 of 5 lives with 600 seconds left and 1800 per life give 600 + 1800 = 2400.
    if (missing == 1) delay = timer;
    else if (missing > 1) delay = static_cast<double>(timer) + static_cast<double>(recoverySeconds) * (missing - 1);
    return static_cast<int>(delay);
}

void SaveLifeInfo(Game& game) {
    Configure& c = game.configure();
    SettingsStore& s = game.settings();
    s.setFloat(keys::string_timer, c.timer);
    s.setInt(keys::string_life, c.life);
    s.setString(keys::string_exit_date_time, nowDateTime(game));
    s.save();

    LocalNotification n;
    n.title = game.device().appName();
    n.text = std::string(kFullLivesMessage);
    n.smallIcon = "message";
    n.iconRed = 0;
    n.iconGreen = 0.6f;
    n.iconBlue = 1;
    n.delaySeconds = fullLivesDelaySeconds(c.life, c.maxLife, c.timer, c.oneLifeRecoveryTime());
    // Cancelled before scheduling, since cancelling afterwards would remove the new notification
    // too.
    game.notifications().cancelAll();
    game.notifications().schedule(n);
}

void ResumeLifeInfo(Game& game) {
    if (Life* bar = findLifeBar(game)) {
        Configure& c = game.configure();
        SettingsStore& s = game.settings();
        c.exitDateTime = s.getString(keys::string_exit_date_time, neverSetDateTime());
        c.timer = s.getFloat(keys::string_timer, 0);
        c.life = s.getInt(keys::string_life, c.maxLife);
        // Clearing runTimer makes the bar's next update run CheckRecoveryTime on the restored
        // exitDateTime instead of going on with the old countdown.
        bar->runTimer = false;
    }
    game.notifications().cancelAll();
}

}  // namespace cc
