#include "online/SocialController.h"

#include "game/Game.h"

namespace cc {

bool SocialController::guard(bool needsNetwork) const {
    return signedIn() && (!needsNetwork || game_.device().networkReachable());
}

void SocialController::report(std::string_view operation, std::vector<std::string> arguments, bool sent) {
    if (onRequest) onRequest(CloudRequest{operation, std::move(arguments), sent});
}

// A signed-out controller stops at the guard; what a signed-in one starts behind it (the score
// record, the player's record) belongs to the sign-in and cloud record work.

void SocialController::SendUserLevelData(int level, int score, int stars) {
    report("SendUserLevelData", {std::to_string(level), std::to_string(score), std::to_string(stars)}, guard(true));
}

void SocialController::SendUserBoostData(std::string_view key, std::string_view value) {
    report("SendUserBoostData", {std::string(key), std::string(value)}, guard(true));
}

void SocialController::SendUserBoostDataInGame(std::string_view key, std::string_view value) {
    report("SendUserBoostDataInGame", {std::string(key), std::string(value)}, guard(true));
}

void SocialController::SendUserOtherData(std::string_view key, const OtherData& value) {
    report("SendUserOtherData", {std::string(key), std::to_string(value.size()) + " entries"}, guard(false));
}

}  // namespace cc
