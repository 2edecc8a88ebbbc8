#include "app/BoardTools.h"

#include <fstream>
#include <sstream>

#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc::app {

GameFactory headlessGames() {
    auto store = std::make_shared<ResourceStore>(defaultResourceRoot());
    return [store](std::uint64_t seed) {
        EngineOptions options;
        options.seed = seed;
        options.resources = store;
        return std::make_unique<Game>(makeNullPlatform(), std::move(options));
    };
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace cc::app
