// The board's calls into the rules built on top of it: the level's saved result and the stars
// it is measured against. The boosters' calls live in BoardBoosters.cpp, the auto-play's in
// BoardAutoPlay.cpp.

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

void Board::SaveLevelInfo() {
    star = StarsFor(score);
    Configure& config = game().configure();
    GameData& data = game().gameData();
    const int level = levelLoader().level;
    currentLevelScore = config.previousScore = data.GetLevelScore(level);
    data.SaveLevelStatistics(level, score, star, 0);
    data.SaveGameData(data.PrepareGameData());
    if (data.GetOpendedLevel() == level && level < config.maxLevel) data.SaveOpendedLevel(level + 1);
}

int Board::GetPreviousStars() const { return StarsFor(game().configure().previousScore); }

}  // namespace cc
