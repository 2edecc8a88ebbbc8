#pragma once
// Pictures of a headless game for people to look at: an SDL software window of 1080 x 1920
// that nobody sees, the game's renderer, and PNG files written into the build folder.

#include <filesystem>
#include <memory>
#include <string>

#include "game/Game.h"

namespace cc::test {

class WindowCamera {
public:
    // Screenshots go to <build>/tests/presentation/screenshots/<series>/.
    WindowCamera(Game& game, const std::string& series);
    ~WindowCamera();

    bool ok() const;
    // Draws the current object tree and saves it as <index>_<name>.png; the path, or empty.
    std::filesystem::path shot(const std::string& name);
    const std::filesystem::path& folder() const { return folder_; }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Game& game_;
    std::filesystem::path folder_;
    int index_ = 0;
};

}  // namespace cc::test
