/*
 * Takes each ad through load, a timed wait, a panel on screen and its close, with the ad's state
 * in a shared Unit. The Rewarded and Interstitial wrappers pass load and show on to the network,
 * which runs its waits as engine tasks. Events go out through emit, which drops those of a
 * destroyed ad, and callHandler, which calls the game's handler with the unit's lock released.
 * Timers and panel handlers share ownership of the unit, so it can outlive its wrapper, but they
 * hold the network by bare pointer, so the network must outlive them.
 */
#include "platform/local/LocalAdNetwork.h"

#include <atomic>
#include <mutex>

#include "engine/Engine.h"
#include "platform/local/LocalAdPanel.h"

namespace cc {

// The handlers of one ad, whatever its kind. They are set on the main loop and called on the
// network's thread, so they are copied out under the lock and called outside it.
struct LocalAdNetwork::Unit {
    bool rewarded = false;
    std::string unitId;
    std::mutex mutex;
    std::function<void()> loaded, opening, closed, leftApplication;
    std::function<void(const std::string&)> failedToLoad, failedToShow;
    std::function<void(const std::string&, double)> earnedReward;
    // Atomic because isLoaded() reads it without taking the mutex.
    std::atomic<bool> isLoaded{false};
    bool loading = false, showing = false;  // main loop only
    // Read in emit on the network's thread. It is never set back to false, so a destroyed ad stays
    // silent for good.
    std::atomic<bool> destroyed{false};
};

class LocalAdNetwork::Rewarded : public RewardedAd {
public:
    Rewarded(LocalAdNetwork& net, std::shared_ptr<Unit> unit) : net_(net), unit_(std::move(unit)) {}
    // Replaces the handlers as one set under the lock. A rewarded ad has no leftApplication event
    // here, so that handler stays empty and a click on its install button opens the address
    // without telling the game.
    void setEvents(Events e) override {
        std::lock_guard lock(unit_->mutex);
        unit_->loaded = std::move(e.loaded);
        unit_->failedToLoad = std::move(e.failedToLoad);
        unit_->opening = std::move(e.opening);
        unit_->failedToShow = std::move(e.failedToShow);
        unit_->earnedReward = std::move(e.earnedReward);
        unit_->closed = std::move(e.closed);
    }
    void load(const AdRequest& request) override { net_.load(unit_, request); }
    bool isLoaded() const override { return unit_->isLoaded; }
    void show() override { net_.show(unit_); }

private:
    LocalAdNetwork& net_;
    std::shared_ptr<Unit> unit_;
};

class LocalAdNetwork::Interstitial : public InterstitialAd {
public:
    Interstitial(LocalAdNetwork& net, std::shared_ptr<Unit> unit) : net_(net), unit_(std::move(unit)) {}
    void setEvents(Events e) override {
        std::lock_guard lock(unit_->mutex);
        unit_->loaded = std::move(e.loaded);
        unit_->failedToLoad = std::move(e.failedToLoad);
        unit_->opening = std::move(e.opening);
        unit_->failedToShow = std::move(e.failedToShow);
        unit_->closed = std::move(e.closed);
        unit_->leftApplication = std::move(e.leftApplication);
    }
    void load(const AdRequest& request) override { net_.load(unit_, request); }
    // The second test keeps the answer false after destroy(), whatever isLoaded holds by then.
    bool isLoaded() const override { return unit_->isLoaded && !unit_->destroyed; }
    void show() override { net_.show(unit_); }
    // Ends the events, not the work: a load under way still runs out its delay and then stops in
    // finishLoad, and a panel on screen stays until it closes, unreported.
    void destroy() override {
        unit_->destroyed = true;
        unit_->isLoaded = false;
    }

private:
    LocalAdNetwork& net_;
    std::shared_ptr<Unit> unit_;
};

namespace {

// The callback is taken by value so that the coroutine owns it across the wait. A delay of zero or
// less skips the wait altogether.
Task afterSeconds(double seconds, std::function<void()> then) {
    if (seconds > 0) co_await Seconds(seconds);
    then();
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdOptions options) : options_(std::move(options)) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    std::vector<AdapterStatus> states;
    for (const auto& name : options_.adapters) states.push_back({name, true, "Ready"});
    auto report = [this, done = std::move(done), states = std::move(states)] {
        thread_.deliver([&] {
            if (done) done(states);
        });
    };
    // Without an engine there is no game clock to wait on, so the answer comes without the delay,
    // though still through the network's thread.
    if (engine_)
        engine_->tasks.start("LocalAdNetwork.initialize", afterSeconds(options_.initializeDelaySeconds, report));
    else
        report();
}

std::shared_ptr<RewardedAd> LocalAdNetwork::createRewardedAd(const std::string& unitId) {
    auto unit = std::make_shared<Unit>();
    unit->rewarded = true;
    unit->unitId = unitId;
    return std::make_shared<Rewarded>(*this, std::move(unit));
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::createInterstitialAd(const std::string& unitId) {
    auto unit = std::make_shared<Unit>();
    unit->unitId = unitId;
    return std::make_shared<Interstitial>(*this, std::move(unit));
}

// The lambda captures by reference, so deliver must have run it before it returns. The destroyed
// test is made at the moment of delivery, not when the event arises.
void LocalAdNetwork::emit(const std::shared_ptr<Unit>& unit, std::function<void(Unit&)> call) {
    thread_.deliver([&] {
        if (!unit->destroyed) call(*unit);
    });
}

namespace {
// Copies a handler out under the unit's lock, then calls it without holding the lock.
template <class F, class... A>
void callHandler(std::mutex& mutex, const F& handler, A&&... args) {
    F copy;
    {
        std::lock_guard lock(mutex);
        // Calling the copy lets a handler call setEvents, which takes the same lock, without a
        // deadlock.
        copy = handler;
    }
    if (copy) copy(std::forward<A>(args)...);
}
}  // namespace

void LocalAdNetwork::load(const std::shared_ptr<Unit>& unit, const AdRequest& request) {
    // A load during another load or while the ad is on screen is ignored: it is not counted and
    // brings no event. An ad already loaded may be loaded again, and counts as not loaded until
    // that ends.
    if (unit->destroyed || unit->loading || unit->showing) return;
    // Counted before the engine is looked at, so a load refused for want of one still shows in
    // loadsStarted() and lastKeywords().
    ++loads_;
    lastKeywords_ = request.keywords;
    if (!engine_) {
        emit(unit, [](Unit& u) { callHandler(u.mutex, u.failedToLoad, std::string("The ad network is not started")); });
        return;
    }
    unit->loading = true;
    unit->isLoaded = false;
    engine_->tasks.start("LocalAdNetwork.load",
                         afterSeconds(options_.loadDelaySeconds, [this, unit] { finishLoad(unit); }));
}

// Network access and the failure options are looked at when the delay ends, not when the load
// began, so a change in between decides the outcome. Lack of network wins over failLoads.
void LocalAdNetwork::finishLoad(const std::shared_ptr<Unit>& unit) {
    // Cleared before an event goes out, so that a new load made in answer to a failure is not
    // ignored.
    unit->loading = false;
    if (unit->destroyed) return;
    std::string failure;
    if (options_.needsNetwork && !engine_->device().networkReachable())
        failure = "Network error";
    else if (options_.failLoads)
        failure = options_.failMessage;
    if (!failure.empty()) {
        emit(unit, [failure](Unit& u) { callHandler(u.mutex, u.failedToLoad, failure); });
        return;
    }
    // Set before the event, so a loaded handler that asks isLoaded() gets true.
    unit->isLoaded = true;
    emit(unit, [](Unit& u) { callHandler(u.mutex, u.loaded); });
}

void LocalAdNetwork::show(const std::shared_ptr<Unit>& unit) {
    if (unit->destroyed || unit->showing) return;
    if (!unit->isLoaded || !engine_) {
        emit(unit, [](Unit& u) { callHandler(u.mutex, u.failedToShow, std::string("The ad is not ready")); });
        return;
    }
    GameObject* root = engine_->instantiate(options_.panelTemplate, nullptr, false);
    // The flags are still untouched here, so an ad whose panel could not be made remains loaded
    // and can be shown later.
    if (!root) {
        emit(unit, [](Unit& u) { callHandler(u.mutex, u.failedToShow, std::string("The ad could not be shown")); });
        return;
    }
    unit->isLoaded = false;  // an ad is shown once
    unit->showing = true;
    root->setSpace(Space::Canvas);
    root->sortingLayer = 1000;  // over every screen and popup of the game
    engine_->world.setPersistent(*root);  // a scene change behind the ad does not end it
    panel_ = ObjectRef(root);

    LocalAdPanel::Setup setup;
    setup.rewarded = unit->rewarded;
    // With the default options this is 5 seconds before a reward, or 3 before an interstitial can
    // be skipped.
    setup.countdownSeconds = unit->rewarded ? options_.rewardedSeconds : options_.interstitialSkipSeconds;
    setup.autoCloseSeconds = options_.autoCloseSeconds;
    setup.clickable = !options_.clickUrl.empty();
    auto& panel = root->add<LocalAdPanel>(setup);
    panel.prepare();
    // Copied now, so a change of the options while the ad is on screen does not alter its reward.
    // The click address, in contrast, is read at the click.
    const std::string type = options_.rewardType;
    const double amount = options_.rewardAmount;
    panel.onEarned = [this, unit, type, amount] {
        emit(unit, [type, amount](Unit& u) { callHandler(u.mutex, u.earnedReward, type, amount); });
    };
    panel.onClicked = [this, unit] {
        engine_->device().openUrl(options_.clickUrl);
        emit(unit, [](Unit& u) { callHandler(u.mutex, u.leftApplication); });
    };
    panel.onClosed = [this, unit] {
        // Cleared ahead of the closed event, so that the game can load the next ad as soon as it
        // hears of the close.
        unit->showing = false;
        emit(unit, [](Unit& u) { callHandler(u.mutex, u.closed); });
    };
    emit(unit, [](Unit& u) { callHandler(u.mutex, u.opening); });
}

}  // namespace cc
