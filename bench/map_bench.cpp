// The level map with its 500 levels: entering the map scene (25 grounds, the buttons of the
// grounds around the view), one frame of the map at rest, and a frame while the view sweeps
// across the whole map (grounds' buttons made and dropped as they come and go).

#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "map/MapCamera.h"
#include "map/MenuLevelSelections.h"
#include "platform/null/NullPlatform.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<Game> mapGame() {
    auto game = std::make_unique<Game>(makeNullPlatform());
    game->settings().setInt(keys::Welcome, 1);
    game->gameData().SaveOpendedLevel(250);
    game->scenes.load("Map");
    for (int i = 0; i < 3; ++i) game->frame(kFrame);
    return game;
}

void BM_EnterMap(benchmark::State& state) {
    auto game = mapGame();
    for (auto _ : state) {
        game->scenes.load("Map");
        game->frame(kFrame);
        game->frame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(game->world.objectCount());
}
BENCHMARK(BM_EnterMap)->Unit(benchmark::kMillisecond);

void BM_MapFrameAtRest(benchmark::State& state) {
    auto game = mapGame();
    for (auto _ : state) game->frame(kFrame);
    state.counters["objects"] = static_cast<double>(game->world.objectCount());
    state.counters["live_buttons"] = findGroundController(*game)->liveButtonCount();
}
BENCHMARK(BM_MapFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_MapFrameSweeping(benchmark::State& state) {
    auto game = mapGame();
    MapCamera* cam = findMapCamera(*game);
    float x = cam->Bounds.minX;
    int most = 0;
    for (auto _ : state) {
        x += 0.5f;  // half a unit a frame: a fast fling
        if (x > cam->Bounds.maxX) x = cam->Bounds.minX;
        cam->setPosition({x, 0});
        game->frame(kFrame);
        most = std::max(most, findGroundController(*game)->liveButtonCount());
    }
    state.counters["most_live_buttons"] = most;
}
BENCHMARK(BM_MapFrameSweeping)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cc
