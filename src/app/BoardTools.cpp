/*
 * Supplies the board modes with a factory for windowless games and with whole-file reading and
 * writing that report failure through their return value.
 */
#include "app/BoardTools.h"

#include <fstream>
#include <sstream>

#include "game/Game.h"
#include "platform/desktop/DesktopFileStore.h"
#include "platform/null/NullPlatform.h"

namespace cc::app {

GameFactory headlessGames(const std::filesystem::path& dataDir) {
    // Made once and captured by the factory, so its games share one resource store; each call
    // still builds its own platform.
    auto store = std::make_shared<ResourceStore>(defaultResourceRoot());
    return [store, dataDir](std::uint64_t seed) {
        EngineOptions options;
        options.seed = seed;
        options.resources = store;
        Platform platform = makeNullPlatform();
        if (!dataDir.empty()) platform.files = std::make_unique<DesktopFileStore>(dataDir, *platform.log);
        return std::make_unique<Game>(std::move(platform), std::move(options));
    };
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only a real read error counts as failure: an empty file gives an empty string, not nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeTextFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered bytes out so that a failed write shows in the stream state returned next. A
    // failed open shows there too.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace cc::app
