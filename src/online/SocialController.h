#pragma once
// SocialController: the game's one cloud and sign-in controller. Other layers hand it the
// player's counters, level scores and purchase summary through four fire-and-forget entry points;
// each sends only while the player is signed in to the social network (three of them also need
// network access) and otherwise does nothing, silently, as it must for a signed-out player.
//
// Signing in needs the social-network session and the cloud record client. Until those exist
// nobody can sign in, so this controller is always signed out and its guards let nothing through:
// that is exactly how a signed-out controller behaves, not a stand-in for one. The Game owns it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cc {

class Game;

class SocialController {
public:
    // The purchase summary sent as "AdditionalData" (the shape of Configure::otherData).
    using OtherData = std::map<std::string, std::variant<int, float, std::string>>;

    // One call of an entry point, as it arrived, and whether its guard let it through.
    struct CloudRequest {
        std::string_view operation;          // "SendUserBoostDataInGame", ...
        std::vector<std::string> arguments;  // as text (a level's numbers in decimal)
        bool sent = false;
    };

    explicit SocialController(Game& game) : game_(game) {}

    // Signed in to the social network. Always false while no sign-in exists.
    bool signedIn() const { return false; }

    // The level's best score and stars. Guard: signed in and network access.
    void SendUserLevelData(int level, int score, int stars);
    // One counter of the player's record, update only. Guard: signed in and network access.
    void SendUserBoostData(std::string_view key, std::string_view value);
    // One counter of the player's record, update or create. Guard: signed in and network access.
    void SendUserBoostDataInGame(std::string_view key, std::string_view value);
    // The purchase summary (update or create). Guard: signed in; network is not checked.
    void SendUserOtherData(std::string_view key, const OtherData& value);

    // Sees every call before its guard: for tools and tests that watch what the game asks of the
    // cloud. Empty by default.
    std::function<void(const CloudRequest&)> onRequest;

private:
    bool guard(bool needsNetwork) const;
    void report(std::string_view operation, std::vector<std::string> arguments, bool sent);

    Game& game_;
};

}  // namespace cc
