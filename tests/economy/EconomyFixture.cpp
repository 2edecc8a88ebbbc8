/*
 * Runs a whole game on the null platform for the economy tests, with files, settings and calendar
 * time that belong to the fixture. start() builds the game around stores that forward to the
 * fixture's own, so what one game saves is read by the next one started in the same test. enter()
 * then loads a bare scene with the canvas that holds the popups, and the popup, press and frame
 * helpers drive it from there. A test calls start() before anything that uses the game, and
 * enter() before opening a popup.
 */
#include "EconomyFixture.h"

#include "presentation/PopupOpener.h"
#include "progress/GameData.h"
#include "support/TestGame.h"

namespace cc::test {

namespace {

// Forwards to a store the test keeps, so it outlives each game.
class KeptFiles : public FileStore {
public:
    explicit KeptFiles(MemoryFileStore& to) : to_(to) {}
    bool exists(std::string_view n) const override { return to_.exists(n); }
    std::optional<std::string> read(std::string_view n) const override { return to_.read(n); }
    bool write(std::string_view n, std::string_view b) override { return to_.write(n, b); }
    bool append(std::string_view n, std::string_view b) override { return to_.append(n, b); }
    bool remove(std::string_view n) override { return to_.remove(n); }
    bool rename(std::string_view f, std::string_view t) override { return to_.rename(f, t); }
    std::vector<std::string> list() const override { return to_.list(); }

private:
    // Not owned: the game destroys this wrapper with its platform, while the store behind it
    // stays.
    MemoryFileStore& to_;
};

// Does the same for settings, so claims, coins and stocks written by one game are there after a
// restart.
class KeptSettings : public SettingsStore {
public:
    explicit KeptSettings(MemorySettingsStore& to) : to_(to) {}
    bool hasKey(std::string_view k) const override { return to_.hasKey(k); }
    int getInt(std::string_view k, int f) const override { return to_.getInt(k, f); }
    float getFloat(std::string_view k, float f) const override { return to_.getFloat(k, f); }
    std::string getString(std::string_view k, std::string_view f) const override { return to_.getString(k, f); }
    void setInt(std::string_view k, int v) override { to_.setInt(k, v); }
    void setFloat(std::string_view k, float v) override { to_.setFloat(k, v); }
    void setString(std::string_view k, std::string_view v) override { to_.setString(k, v); }
    void deleteKey(std::string_view k) override { to_.deleteKey(k); }
    void deleteAll() override { to_.deleteAll(); }
    void save() override { to_.save(); }

private:
    MemorySettingsStore& to_;
};

}  // namespace

LocalStoreOptions EconomyFixture::fastStore() {
    LocalStoreOptions o;
    o.initializeDelaySeconds = 0.2;
    o.answerDelaySeconds = 0.3;
    return o;
}

void EconomyFixture::start(LocalStoreOptions options, bool network) {
    // The old game goes first, while the objects it uses still exist and before parts is filled
    // with the new platform's.
    game.reset();
    Platform p = makeNullPlatform(&parts);
    p.files = std::make_unique<KeptFiles>(files);
    p.settings = std::make_unique<KeptSettings>(settings);
    // The assignments above destroyed the null platform's own stores, so the pointers to them are
    // cleared rather than left dangling.
    parts.files = nullptr;
    parts.settings = nullptr;
    parts.calendar->ticks = calendarTicks;
    parts.device->reachable = network;
    // Built after p.files is replaced, since it takes a reference to that object. Moving p into
    // the game later moves the owning pointer, not the object.
    auto local = std::make_unique<LocalStore>(*p.files, *p.device, std::move(options));
    // Kept before ownership moves to the platform, so tests can still reach the store. It is valid
    // as long as the game lives.
    store = local.get();
    p.purchases = std::move(local);
    // The engine does not exist yet, so attaching is put off until the game is built.
    p.engineAttach.push_back([s = store](Engine& e) { s->attach(e); });
    EngineOptions eo;
    eo.resources = sourceResources();
    game = std::make_unique<Game>(std::move(p), std::move(eo));
}

void EconomyFixture::enter(const std::string& scene) {
    // The name is captured by value because the builder is kept by the scene list and may run
    // after this call has returned.
    game->scenes.add(scene, [scene](Engine& e) {
        GameObject& canvas = e.world.create("Canvas");
        canvas.setSpace(Space::Canvas);
        // A backdrop for the screenshots: the first ground of the map, or the board's sky.
        GameObject& backdrop = e.world.create("Backdrop", &canvas);
        backdrop.addSprite().image = scene == "Play" ? "Sprites/Play/Background/bg_0" : "Sprites/Map/Grounds/ground_1";
        backdrop.sprite->size = {1080, 1920};
        e.world.create("PopUps", &canvas);
        if (scene == "Play") e.instantiate("Prefabs/Scenes/PlayCanvasUp", nullptr, false);
    });
    game->scenes.load(scene);
    frames(1);
}

GameObject* EconomyFixture::openPopup(const std::string& name) {
    GameObject* popup = OpenPopup(*game, name);
    frames(1);  // its components start
    return popup;
}

void EconomyFixture::closePopup(const std::string& cloneName) {
    ClosePopup(*game, cloneName);
    // Gives the closing time to finish. The name here includes "(Clone)", unlike the one openPopup
    // takes.
    seconds(0.6);
}

std::string EconomyFixture::text(const std::string& path) {
    GameObject* o = find(path);
    // A missing label yields a message with its path, so a failed comparison shows what was not
    // found and cannot be mistaken for an empty text.
    return o && o->text ? o->text->text : "<no text at " + path + ">";
}

// False for a missing object as well as a hidden one, so a mistyped path also satisfies
// EXPECT_FALSE.
bool EconomyFixture::shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

void EconomyFixture::press(const std::string& path) {
    GameObject* o = find(path);
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->button) << path << " is no button";
    if (!o->button->interactable) return;  // a tap on a button that cannot be pressed does nothing
    o->sendAction(o->button->action);
}

void EconomyFixture::frames(int n) {
    for (int i = 0; i < n; ++i) game->frame(1.0 / 60);
}

void EconomyFixture::seconds(double s, double dt) {
    // Runs whole frames and may overshoot by less than one: seconds(1, 0.7) runs two frames, 1.4
    // s.
    const Nanos end = game->clock.nowNs() + toNanos(s);
    while (game->clock.nowNs() < end) game->frame(dt);
}

bool EconomyFixture::until(const std::function<bool()>& done, double limit) {
    const Nanos end = game->clock.nowNs() + toNanos(limit);
    // The condition is tested before the time limit, so one that holds already costs no frame and
    // one met by the last frame still counts.
    while (!done()) {
        if (game->clock.nowNs() >= end) return false;
        game->frame(1.0 / 60);
    }
    return true;
}

int EconomyFixture::coins() { return game->gameData().GetPlayerCoin(); }

void EconomyFixture::setCoins(int c) { game->gameData().SavePlayerCoin(c); }

}  // namespace cc::test
