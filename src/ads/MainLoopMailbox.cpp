#include "ads/MainLoopMailbox.h"

#include "engine/Engine.h"

namespace cc {

void MainLoopMailbox::Sender::operator()(std::function<void()> work, bool answers) const {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed) return;
    shared_->queue.emplace_back(std::move(work), answers);
    shared_->hasMail = true;
}

MainLoopMailbox::MainLoopMailbox(Engine& engine) : engine_(engine) {}

MainLoopMailbox::~MainLoopMailbox() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->closed = true;
        shared_->queue.clear();
    }
    if (watchTask_) engine_.tasks.stop(watchTask_);
}

void MainLoopMailbox::expect() {
    ++waiting_;
    if (!watchTask_ || !engine_.tasks.running(watchTask_)) watchTask_ = engine_.tasks.start("MainLoopMailbox.watch", Watch());
}

void MainLoopMailbox::drain() {
    // The store's look calls this every half second: with nothing posted it returns before the
    // local queue is made (a deque allocates even when empty), so an idle game allocates nothing.
    // `hasMail` is only cleared under the lock together with taking the queue.
    if (!shared_->hasMail.load()) return;
    std::deque<std::pair<std::function<void()>, bool>> mail;
    {
        std::lock_guard lock(shared_->mutex);
        mail.swap(shared_->queue);
        shared_->hasMail = false;
    }
    for (auto& [work, answers] : mail) {
        if (work) work();
        if (answers && waiting_ > 0) --waiting_;
    }
}

Task MainLoopMailbox::Watch() {
    co_await NextFrame();  // never inside the call that asked
    while (waiting_ > 0) {
        co_await Until([this] { return shared_->hasMail.load(); });
        drain();
    }
}

}  // namespace cc
