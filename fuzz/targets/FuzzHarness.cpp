/*
 * Sets up the headless, silent game that fuzz targets run on, shares one resource store between
 * such games, and ends the process when a check fails.
 */
#include "FuzzHarness.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "game/Game.h"

namespace cc::fuzz {

Platform quietPlatform(NullPlatformParts* parts) {
    Platform p = makeNullPlatform(parts);
    p.log = std::make_unique<QuietLog>();
    if (parts) parts->log = nullptr;  // the captured log is gone
    return p;
}

std::shared_ptr<ResourceStore> sourceTree() {
    // Made once: the templates it parses are cached for every later input.
    static const std::shared_ptr<ResourceStore> store = std::make_shared<ResourceStore>(defaultResourceRoot());
    return store;
}

void violated(std::string_view target, std::string_view what) {
    // The precision limits each text to its length, since a string_view need not end in a null.
    std::fprintf(stderr, "fuzz target %.*s: %.*s\n", static_cast<int>(target.size()), target.data(),
                 static_cast<int>(what.size()), what.data());
    std::abort();
}

QuietGame::QuietGame() {
    EngineOptions options;
    options.resources = sourceTree();
    // Filling parts here lets a target reach the game's in-memory files.
    game = std::make_unique<Game>(quietPlatform(&parts), std::move(options));
}

QuietGame::~QuietGame() = default;

}  // namespace cc::fuzz
