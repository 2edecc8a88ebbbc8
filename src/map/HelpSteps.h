#pragma once
// The tutorial's step tables: which overlay each (level, step) shows on the board and on the map,
// and on what condition. Overlay names are catalogue names ("Level1Step1"); object names are how
// the shown overlay is called ("Level 1 Step 1"). Levels 100 to 450 show overlays named after other
// levels: those names are the resources', kept as they are.

#include <optional>
#include <span>
#include <string_view>

namespace cc {

class GameData;

enum class HelpCondition { None, SingleBreaker, RowBreaker, ColumnBreaker, RainbowBreaker, OvenBreaker,
                           BeginFiveMoves, BeginRainbow, BeginBombBreaker };

struct HelpStepRow {
    int level;
    int stepBefore;
    std::string_view overlay;
    std::string_view objectName;
    int stepAfter;
    HelpCondition condition = HelpCondition::None;
};

std::span<const HelpStepRow> boardHelpSteps();
std::span<const HelpStepRow> mapHelpSteps();
const HelpStepRow* findHelpStep(std::span<const HelpStepRow> table, int level, int stepBefore);
bool conditionHolds(HelpCondition condition, const GameData& data);

// Levels whose board controller starts with a tutorial pending.
bool boardTutorialLevel(int level);
// The levels that teach an in-game booster, and that booster's stock condition.
std::optional<HelpCondition> taughtBooster(int level);

}  // namespace cc
