/*
 * Holds the tutorial's rows and answers which overlay a level shows at a given step. A caller
 * picks the board or map table, asks findHelpStep for the row of its level and step, and can pass
 * that row's condition to conditionHolds with the player's data. The tables are fixed at compile
 * time, so the spans and row pointers handed out stay valid for the whole run. The level list and
 * the booster switch further down repeat facts from the board table and must change together with
 * it.
 */
#include "map/HelpSteps.h"

#include <algorithm>
#include <array>

#include "progress/GameData.h"

namespace cc {

namespace {
using C = HelpCondition;
// Order is free because lookup goes by level and stepBefore, but that pair must stay unique or the
// later row is never found. The array size is written out: one row too many fails to compile, one
// too few leaves a zeroed row that matches level 0, step 0.
constexpr std::array<HelpStepRow, 27> kBoard{{
    {1, 0, "Level1Step1", "Level 1 Step 1", 1},
    {1, 2, "Level1Step3", "Level 1 Step 3", 3},
    {2, 0, "Level2Step1", "Level 2 Step 1", 1},
    {2, 1, "Level2Step2", "Level 2 Step 2", 2},
    {2, 2, "Level2Step3", "Level 2 Step 3", 3},
    {3, 0, "Level3Step1", "Level 3 Step 1", 1},
    {3, 1, "Level3Step2", "Level 3 Step 2", 2},
    {3, 2, "Level3Step3", "Level 3 Step 3", 3},
    {3, 3, "Level3Step4", "Level 3 Step 4", 4},
    {3, 4, "Level3Step5", "Level 3 Step 5", 5},
    {4, 0, "Level4Step1", "Level 4 Step 1", 1},
    {4, 1, "Level4Step2", "Level 4 Step 2", 2},
    {4, 2, "Level4Step3", "Level 4 Step 3", 3},
    {5, 0, "Level5Step1", "Level 5 Step 1", 1},
    {5, 1, "Level5Step2", "Level 5 Step 2", 2},
    {150, 0, "Level6Step1", "Level 6 Step 1", 1},
    {7, 0, "Level7Step1", "Level 7 Step 1", 1, C::SingleBreaker},
    {100, 0, "Level9Step1", "Level 9 Step 1", 1},
    {12, 0, "Level12Step1", "Level 12 Step 1", 1, C::RowBreaker},
    {200, 0, "Level13Step1", "Level 13 Step 1", 1},
    {15, 0, "Level15Step1", "Level 15 Step 1", 1, C::ColumnBreaker},
    {300, 0, "Level16Step1", "Level 16 Step 1", 1},
    {18, 0, "Level18Step1", "Level 18 Step 1", 1, C::RainbowBreaker},
    {25, 0, "Level25Step1", "Level 25 Step 1", 1, C::OvenBreaker},
    {400, 0, "Level31Step1", "Level 31 Step 1", 1},
    {350, 0, "Level61Step1", "Level 61 Step 1", 1},
    {450, 0, "Level76Step1", "Level 76 Step 1", 1},
}};
constexpr std::array<HelpStepRow, 3> kMap{{
    {10, 0, "Level10BeginStep1", "Level 10 Begin Step 1", 1, C::BeginFiveMoves},
    {20, 0, "Level20BeginStep1", "Level 20 Begin Step 1", 1, C::BeginRainbow},
    {23, 0, "Level23BeginStep1", "Level 23 Begin Step 1", 1, C::BeginBombBreaker},
}};
}  // namespace

std::span<const HelpStepRow> boardHelpSteps() { return kBoard; }
std::span<const HelpStepRow> mapHelpSteps() { return kMap; }

// Linear search for an exact match on both keys. Level 2 at step 1 gives "Level2Step2"; level 1 at
// step 1 has no row and gives null, so callers must test the result.
const HelpStepRow* findHelpStep(std::span<const HelpStepRow> table, int level, int stepBefore) {
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const HelpStepRow& r) { return r.level == level && r.stepBefore == stepBefore; });
    return it == table.end() ? nullptr : &*it;
}

// Every booster condition means at least one in stock. The switch has no default, and a value
// outside the enumerators falls through to false.
bool conditionHolds(HelpCondition condition, const GameData& d) {
    switch (condition) {
        case C::None: return true;
        case C::SingleBreaker: return d.GetSingleBreaker() >= 1;
        case C::RowBreaker: return d.GetRowBreaker() >= 1;
        case C::ColumnBreaker: return d.GetColumnBreaker() >= 1;
        case C::RainbowBreaker: return d.GetRainbowBreaker() >= 1;
        case C::OvenBreaker: return d.GetOvenBreaker() >= 1;
        case C::BeginFiveMoves: return d.GetBeginFiveMoves() >= 1;
        case C::BeginRainbow: return d.GetBeginRainbow() >= 1;
        case C::BeginBombBreaker: return d.GetBeginBombBreaker() >= 1;
    }
    return false;
}

// These are exactly the distinct levels of kBoard; a level added to one must be added to the
// other.
bool boardTutorialLevel(int level) {
    static constexpr std::array<int, 17> kLevels{1, 2, 3, 4, 5, 7, 12, 15, 18, 25, 100, 150, 200, 300, 350, 400, 450};
    return std::find(kLevels.begin(), kLevels.end(), level) != kLevels.end();
}

// Mirrors the kBoard rows that carry a condition. The map's own conditional levels (10, 20, 23)
// give nullopt here.
std::optional<HelpCondition> taughtBooster(int level) {
    switch (level) {
        case 7: return C::SingleBreaker;
        case 12: return C::RowBreaker;
        case 15: return C::ColumnBreaker;
        case 18: return C::RainbowBreaker;
        case 25: return C::OvenBreaker;
        default: return std::nullopt;
    }
}

}  // namespace cc
