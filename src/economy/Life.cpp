/*
 * Keeps the lives and the countdown to the next one in the Configure record and shows them in the
 * bar's two texts. After start has taken in the stored state, update settles the time since
 * exitDateTime through CheckRecoveryTime, and once runTimer is set it feeds the frame time to the
 * same CalculateTimer. showLives runs last and, at full lives, clears runTimer and the timer, so
 * the next lost life begins with a new settlement.
 */
#include "economy/Life.h"

#include <cmath>
#include <cstdio>

#include "map/MapState.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc {

namespace {

void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}

std::string twoDigits(long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02ld", v);
    return buf;
}

}  // namespace

std::string neverSetDateTime() { return ticks::usGeneral(0); }

std::string nowDateTime(Game& game) { return ticks::usGeneral(game.calendar().nowTicks()); }

std::optional<std::int64_t> exitMoment(const std::string& text) {
    auto t = ticks::parseUsGeneral(text);
    // Tick 0 is what neverSetDateTime writes, so that text reads back as no moment.
    if (!t || *t == 0) return std::nullopt;
    return t;
}

void Life::start() {
    Game& g = game();
    Configure& c = g.configure();
    SettingsStore& s = g.settings();
    if (!lifeText) lifeText = gameObject().find("LifeText");
    if (!timerText) timerText = gameObject().find("TimerText");
    if (!s.hasKey(keys::string_life)) {
        c.life = c.maxLife;
        setText(lifeText, std::to_string(c.life));
        setText(timerText, std::to_string(c.life) + "/" + std::to_string(c.life));
        s.setInt(keys::string_life, c.life);
        s.save();
    }
    // The stored state is the run's starting point. Taken again later (the countdown is also 0
    // whenever the lives are full) it would put back a stale count and lose lives bought or won
    // since, so only the first bar of a run reads it; a resume reads it anew after its pause.
    if (c.timer == 0 && !g.mapState().livesLoaded) {
        c.exitDateTime = s.getString(keys::string_exit_date_time, neverSetDateTime());
        c.timer = s.getFloat(keys::string_timer, 0);
        c.life = s.getInt(keys::string_life, c.maxLife);
    }
    g.mapState().livesLoaded = true;
    oneLifeRecoveryTime = c.oneLifeRecoveryTime();
    showLives();
}

void Life::update() {
    Configure& c = game().configure();
    if (!runTimer && c.life < c.maxLife && CheckRecoveryTime()) runTimer = true;
    if (runTimer) CalculateTimer(game().clock.deltaTime());
    showLives();
}

void Life::showLives() {
    Configure& c = game().configure();
    if (c.life < c.maxLife) {
        setTimerText(countdownText());
        return;
    }
    setText(lifeText, std::to_string(c.life));
    setTimerText(std::to_string(c.life) + "/" + std::to_string(c.life));
    runTimer = false;
    c.timer = 0;
}

void Life::setTimerText(const std::string& text) { setText(timerText, text); }

std::string Life::countdownText() const {
    const Configure& c = game().configure();
    const double t = c.timer;
    // The parts are rounded down, and the pattern follows the configured recovery hours, not the
    // time left. With lifeRecoveryHour 1, 3725.8 seconds give "01:02:05" and 59 seconds give
    // "00:00:59"; with 0, 125 seconds give "02:05".
    const long h = static_cast<long>(std::floor(t / 3600));
    const long m = static_cast<long>(std::floor((t - h * 3600.0) / 60));
    const long s = static_cast<long>(std::floor(t - h * 3600.0 - m * 60.0));
    if (c.lifeRecoveryHour >= 1) return twoDigits(h) + ":" + twoDigits(m) + ":" + twoDigits(s);
    return twoDigits(m) + ":" + twoDigits(s);
}

bool Life::CheckRecoveryTime() {
    Game& g = game();
    Configure& c = g.configure();
    const std::int64_t now = g.calendar().nowTicks();
    // A text that cannot be read counts as never set: the time away starts now.
    auto exit = exitMoment(c.exitDateTime);
    if (!exit) {
        c.exitDateTime = ticks::usGeneral(now);
        exit = ticks::parseUsGeneral(c.exitDateTime);
    }
    const double away = static_cast<double>(now - *exit) / static_cast<double>(ticks::kPerSecond);
    // Away longer than all the missing lives take means full. With 1800 seconds per life and 3 of
    // 5 lives the limit is 3600, so 4000 seconds fill the bar, and false keeps the countdown
    // stopped.
    if (away > static_cast<double>(oneLifeRecoveryTime) * (c.maxLife - c.life)) {
        c.life = c.maxLife;
        setText(lifeText, std::to_string(c.life));
        c.timer = 0;
        return false;
    }
    CalculateTimer(away);
    return true;
}

void Life::CalculateTimer(double d) {
    Configure& c = game().configure();
    const float R = oneLifeRecoveryTime;
    float T = c.timer;
    // A step under one second with no countdown held starts a full one; without this the next test
    // would fail and a life would be given at once.
    if (d < 1 && T <= 0) T = R;
    if (T > d) {
        T = static_cast<float>(T - d);
        setText(lifeText, std::to_string(c.life));
    } else if (d < 1) {
        AddLife(1);
        T = R;
    } else if (R > d) {
        AddLife(1);
        // The time left over after the finished life counts against the next one: with R 1800, T
        // 300 and d 500, one life is added and 200 seconds come off the new countdown, leaving
        // 1600.
        T = static_cast<float>(R - (d - T));
    } else {
        const long whole = static_cast<long>(d);
        const long perLife = static_cast<long>(R);
        AddLife(static_cast<int>(whole / perLife));
        T = T - static_cast<float>(whole % perLife);
    }
    c.timer = T;
}

void Life::AddLife(int n) {
    Configure& c = game().configure();
    // Capped here, so callers may pass more than is missing.
    c.life = std::min(c.life + n, c.maxLife);
    setText(lifeText, std::to_string(c.life));
}

void Life::ReduceLife(int) {
    Game& g = game();
    Configure& c = g.configure();
    c.life = std::max(c.life - 1, 0);
    setText(lifeText, std::to_string(c.life));
    // The settlement counts from exitDateTime, so it is moved to the moment of the loss; an older
    // one would let time spent at full lives win lives back.
    c.exitDateTime = nowDateTime(g);
}

Life* findLifeBar(Game& game) {
    GameObject* bar = game.world.findAnywhere("LifeBar");
    return bar ? bar->get<Life>() : nullptr;
}

void AddLife(Game& game, int n) {
    if (Life* bar = findLifeBar(game)) return bar->AddLife(n);
    Configure& c = game.configure();
    c.life = std::min(c.life + n, c.maxLife);
}

void ReduceLife(Game& game, int n) {
    if (Life* bar = findLifeBar(game)) return bar->ReduceLife(n);
    Configure& c = game.configure();
    c.life = std::max(c.life - 1, 0);
    // No countdown runs without a bar, so this is the moment from which a later bar can settle the
    // time.
    c.exitDateTime = nowDateTime(game);
}

}  // namespace cc
