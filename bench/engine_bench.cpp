// Engine costs: a frame with many running tweens and waiting tasks; objects from a template.

#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc {
namespace {

std::unique_ptr<Game> makeGame() {
    EngineOptions o;
    // The root is a path with no resources behind it, so the template comes from the text put into
    // the store below.
    o.resources = std::make_shared<ResourceStore>("/nonexistent");
    o.resources->put(ResourceKind::Template, "Prefabs/Piece", R"({
      "name": "Piece", "sprite": {"image": "Prefabs/Cookies/blue", "size": [0.96, 0.96]},
      "collider": {"size": [0.96, 0.96]},
      "children": [{"name": "Shadow", "sprite": {"image": "Prefabs/shadow"}},
                   {"name": "Glow", "active": false, "sprite": {"image": "Prefabs/glow"}}]})");
    return std::make_unique<Game>(makeNullPlatform(), std::move(o));
}

// The flag is held by reference and read whenever the predicate is polled, so the caller's
// variable must outlive the last frame.
Task waitLong(bool& flag) {
    co_await Until([&] { return flag; });
}

// At 60 frames a second this takes 60 million frames to elapse, so the task stays asleep
// throughout the measurement.
Task sleepLong() { co_await Seconds(1e6); }

void BM_FrameWith1000TweensAnd1000Tasks(benchmark::State& state) {
    auto game = makeGame();
    bool never = false;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = game->world.create("Piece");
        game->tweens.moveTo(o, {float(i), 1, 0}, 1e6);
        // Half poll a predicate every frame, half sleep on a timer: both kinds of waiting task.
        if (i % 2) game->tasks.start(o.id(), "wait", waitLong(never));
        else game->tasks.start(o.id(), "wait", sleepLong());
    }
    for (auto _ : state) game->frame(1.0 / 60);
    // Taken after the loop, these counts show whether the load was still in place at the end; 1000
    // of each were started.
    state.counters["tweens"] = double(game->tweens.count());
    state.counters["tasks"] = double(game->tasks.count());
}
BENCHMARK(BM_FrameWith1000TweensAnd1000Tasks)->Unit(benchmark::kMicrosecond);

void BM_Create10000FromTemplateAndDestroy(benchmark::State& state) {
    auto game = makeGame();
    // Fetched once before timing, so reading the template is not part of the cost of making
    // objects.
    auto tmpl = game->resources.getTemplate("Prefabs/Piece");
    std::vector<ObjectId> made;
    // With room for a full batch, push_back never reallocates inside the timed loop.
    made.reserve(10000);
    for (auto _ : state) {
        made.clear();
        for (int i = 0; i < 10000; ++i) made.push_back(game->instantiate(tmpl, nullptr, true).id());
        for (ObjectId id : made) game->world.destroy(id);
        // Sweeping inside the loop charges each iteration for clearing up its own batch.
        game->world.sweep();
    }
    // Counts objects rather than batches, so the reported rate is objects per second.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Create10000FromTemplateAndDestroy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cc
