#pragma once
// Starting a headless game on a data folder that already holds files (the progress file of an
// earlier run, a damaged one...), and reading back what the game left there.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/null/NullPlatform.h"
#include "progress/GameData.h"
#include "progress/ProgressFile.h"
#include "support/TestGame.h"

namespace cc::test {

inline const std::string kProgressFile = "cookie.dat";

struct StartedGame {
    NullPlatformParts parts;
    std::unique_ptr<Game> game;

    GameData& data() { return game->gameData(); }
    std::string bytes() const { return parts.files->read(kProgressFile).value_or(""); }
    // The text inside "cookie.dat" ("" when there is no file or it is not wrapped).
    std::string text() const { return progressfile::unwrap(bytes()).value_or(""); }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& n : parts.files->list()) all[n] = *parts.files->read(n);
        return all;
    }
    std::vector<std::string> damagedCopies() const {
        std::vector<std::string> names;
        for (const auto& n : parts.files->list())
            if (n.starts_with(GameData::kDamagedPrefix)) names.push_back(n);
        return names;
    }
    int logLinesWith(std::string_view part) const {
        int n = 0;
        for (const auto& l : parts.log->lines()) n += l.find(part) != std::string::npos;
        return n;
    }
};

// Starts a game whose data folder holds `files`; `prepare` may steer the platform first (stored
// settings, failing writes). `resources` replaces the source tree's (e.g. another configuration).
inline StartedGame startGame(const std::map<std::string, std::string>& files = {},
                             const std::function<void(NullPlatformParts&)>& prepare = {},
                             std::shared_ptr<ResourceStore> resources = nullptr) {
    StartedGame s;
    Platform platform = makeNullPlatform(&s.parts);
    for (const auto& [name, bytes] : files) s.parts.files->write(name, bytes);
    if (prepare) prepare(s.parts);
    EngineOptions options;
    options.resources = resources ? std::move(resources) : sourceResources();
    s.game = std::make_unique<Game>(std::move(platform), std::move(options));
    return s;
}

inline std::map<std::string, std::string> progressFile(std::string_view json) {
    return {{kProgressFile, progressfile::wrap(json)}};
}

}  // namespace cc::test
