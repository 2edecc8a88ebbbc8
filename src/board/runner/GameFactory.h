#pragma once
// How the board's tools get a game to run: the caller (the app, a test, the bot) decides the
// platform and the resources; the tools decide only the seed.

#include <cstdint>
#include <functional>
#include <memory>

namespace cc {

class Game;

using GameFactory = std::function<std::unique_ptr<Game>(std::uint64_t seed)>;

}  // namespace cc
