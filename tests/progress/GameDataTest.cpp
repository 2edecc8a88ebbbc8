// The progress record: savers and what they write and forward, level results, the total score,
// the reset.

#include <gtest/gtest.h>

#include "online/SocialController.h"
#include "progress/GameData.h"
#include "support/TestGame.h"
#include "progress/ProgressTestSupport.h"

namespace cc {
namespace {

using test::startGame;
using test::StartedGame;

// A record as level play leaves it: three entries, in the order in which they are written to the
// file.
std::vector<LevelRecord::Entry> rec(int level, int score, int star) {
    return {{"level_number", level}, {"level_score", score}, {"level_star", star}};
}
// A record that existed before a reset: its score and stars are 0 and a fourth entry is added. A
// level that had no record gets the three-entry form of rec() instead.
std::vector<LevelRecord::Entry> zeroed(int level) {
    return {{"level_number", level}, {"level_score", 0}, {"level_star", 0}, {"level_parseStatus", 0}};
}
using Records = std::vector<std::vector<LevelRecord::Entry>>;
// Copies the records out as plain entry lists, so one comparison covers their order, keys and
// values.
Records entries(const GameData& d) {
    Records out;
    for (const auto& r : d.levelRecords()) out.push_back(r.entries());
    return out;
}

TEST(GameDataTest, EachSaverWritesTheFileAndCountersGoToTheCloudGuard) {
    StartedGame s = startGame();
    s.parts.device->reachable = true;  // only the sign-in holds the requests back
    std::vector<SocialController::CloudRequest> requests;
    s.game->social().onRequest = [&](const SocialController::CloudRequest& r) { requests.push_back(r); };
    GameData& d = s.data();

    // Member pointers let one loop check every saver with its getter. The last two rows, opened
    // level and total, are written to the file but make no cloud request.
    struct Case {
        const char* key;
        void (GameData::*save)(int);
        int (GameData::*get)() const;
        bool toCloud;
    } cases[] = {
        {"player_coin", &GameData::SavePlayerCoin, &GameData::GetPlayerCoin, true},
        {"single_breaker", &GameData::SaveSingleBreaker, &GameData::GetSingleBreaker, true},
        {"row_breaker", &GameData::SaveRowBreaker, &GameData::GetRowBreaker, true},
        {"column_breaker", &GameData::SaveColumnBreaker, &GameData::GetColumnBreaker, true},
        {"rainbow_breaker", &GameData::SaveRainbowBreaker, &GameData::GetRainbowBreaker, true},
        {"oven_breaker", &GameData::SaveOvenBreaker, &GameData::GetOvenBreaker, true},
        {"begin_five_moves", &GameData::SaveBeginFiveMoves, &GameData::GetBeginFiveMoves, true},
        {"begin_rainbow", &GameData::SaveBeginRainbow, &GameData::GetBeginRainbow, true},
        {"begin_bomb_breaker", &GameData::SaveBeginBombBreaker, &GameData::GetBeginBombBreaker, true},
        {"opened_level", &GameData::SaveOpendedLevel, &GameData::GetOpendedLevel, false},
        {"total_levels_score", &GameData::SaveTotalScores, &GameData::GetTotalScores, false},
    };
    // The value rises by one for each row, from 37 to 47. It never matches a start value or an
    // earlier row, so a saver that wrote to another row's key would be noticed.
    int value = 37;
    for (const auto& c : cases) {
        requests.clear();
        const int writes = s.parts.files->writes();
        (d.*c.save)(value);
        EXPECT_EQ((d.*c.get)(), value) << c.key;
        // Exactly one write per call: a saver neither waits for a later save nor writes twice.
        EXPECT_EQ(s.parts.files->writes(), writes + 1) << c.key;
        EXPECT_NE(s.text().find("\"" + std::string(c.key) + "\":" + std::to_string(value)), std::string::npos)
            << c.key << " in " << s.text();
        if (c.toCloud) {
            // The size is asserted because the next lines read requests[0], which must exist.
            ASSERT_EQ(requests.size(), 1u) << c.key;
            EXPECT_EQ(requests[0].operation, "SendUserBoostDataInGame");
            EXPECT_EQ(requests[0].arguments, (std::vector<std::string>{c.key, std::to_string(value)}));
            EXPECT_FALSE(requests[0].sent);  // signed out: nothing leaves the device
        } else {
            EXPECT_TRUE(requests.empty()) << c.key;
        }
        ++value;
    }
}

TEST(GameDataTest, AFullSaveIsExactToTheByte) {
    StartedGame s = startGame();
    GameData& d = s.data();
    d.SavePlayerCoin(1234);
    d.SaveOpendedLevel(3);
    // The boosters get 1 to 8 in the order their keys appear in the file, so two swapped fields
    // would show in the text.
    int n = 1;
    for (auto save : {&GameData::SaveSingleBreaker, &GameData::SaveRowBreaker, &GameData::SaveColumnBreaker,
                      &GameData::SaveRainbowBreaker, &GameData::SaveOvenBreaker, &GameData::SaveBeginFiveMoves,
                      &GameData::SaveBeginRainbow, &GameData::SaveBeginBombBreaker})
        (d.*save)(n++);
    // Level 2 is recorded before level 1 on purpose: records keep the order in which they were
    // added and are not sorted by level.
    d.SaveLevelStatistics(2, 15000, 3, 0);
    d.SaveLevelStatistics(1, 900, 1, 0);
    // Both recorded levels lie within the opened level 3, so the total becomes 15000 + 900 =
    // 15900; this call also writes the file compared below.
    d.Update_All_Scores();

    const std::string text =
        R"({"player_coin":1234,"opened_level":3,"single_breaker":1,"row_breaker":2,"column_breaker":3,)"
        R"("rainbow_breaker":4,"oven_breaker":5,"begin_five_moves":6,"begin_rainbow":7,"begin_bomb_breaker":8,)"
        R"("level_statistics":[{"level_number":2,"level_score":15000,"level_star":3},)"
        R"({"level_number":1,"level_score":900,"level_star":1}],"total_levels_score":15900})";
    // The length bytes built below hold seven bits each. From 128 to 16383 a length needs exactly
    // two of them, so text outside that range would make the expected bytes wrong.
    ASSERT_GE(text.size(), 128u);
    ASSERT_LT(text.size(), 16384u);
    // The length 22 must be given because the bytes include zeros; without it the string would end
    // at the first one.
    std::string expected("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);
    // The low seven bits go first, with the top bit set to say that another byte follows; the next
    // byte holds the rest. A length of 300, for example, gives 0xAC and then 0x02.
    expected += static_cast<char>((text.size() & 0x7F) | 0x80);
    expected += static_cast<char>(text.size() >> 7);
    expected += text + "\x0B";
    EXPECT_EQ(s.bytes(), expected);
}

// Score and stars keep separate bests. After 1200 points with 2 stars, a result of 900 with 1
// changes nothing, and 1000 with 3 raises just the stars, leaving 1200 with 3.
TEST(GameDataTest, BestScoreAndStarsRiseIndependentlyAndNeverFall) {
    StartedGame s = startGame();
    GameData& d = s.data();
    const int writes = s.parts.files->writes();
    d.SaveLevelStatistics(7, 1200, 2, 0);
    d.SaveLevelStatistics(7, 900, 1, 0);
    EXPECT_EQ(d.GetLevelScore(7), 1200);
    EXPECT_EQ(d.GetLevelStar(7), 2);
    d.SaveLevelStatistics(7, 1000, 3, 0);
    EXPECT_EQ(d.GetLevelScore(7), 1200);
    EXPECT_EQ(d.GetLevelStar(7), 3);
    EXPECT_EQ(entries(d), (Records{rec(7, 1200, 3)}));
    // A level without a record reads as 0 for both, and the comparison above shows one record, for
    // level 7.
    EXPECT_EQ(d.GetLevelScore(8), 0);
    EXPECT_EQ(d.GetLevelStar(8), 0);
    EXPECT_EQ(s.parts.files->writes(), writes);  // the caller writes the file
}

TEST(GameDataTest, TheTotalCountsOpenedLevelsOnceAndNeverFalls) {
    // Level 2 twice (the first record counts) and level 4 beyond the opened level 3.
    StartedGame s = startGame(test::progressFile(
        R"({"player_coin":5,"opened_level":3,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
        R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
        R"("level_statistics":[{"level_number":1,"level_score":500,"level_star":1},)"
        R"({"level_number":2,"level_score":700,"level_star":2},{"level_number":2,"level_score":9999,"level_star":3},)"
        R"({"level_number":4,"level_score":1000,"level_star":3}],"total_levels_score":100})"));
    GameData& d = s.data();
    // The sum is 500 + 700 = 1200: the second record of level 2 and the record of level 4 are left
    // out. It exceeds the stored 100, so it replaces it.
    EXPECT_EQ(d.GetTotalScores(), 1200);  // raised at start-up...
    EXPECT_NE(s.text().find(R"("total_levels_score":1200})"), std::string::npos);  // ...and written

    d.SaveLevelStatisticsRemove(1, 0, 0, 0);
    d.SaveLevelStatisticsRemove(2, 0, 0, 0);
    // Counted after the two calls above, so that just a write by Update_All_Scores could change
    // it. A total that does not rise is not saved again.
    const int writes = s.parts.files->writes();
    d.Update_All_Scores();
    EXPECT_EQ(d.GetTotalScores(), 1200);
    EXPECT_EQ(s.parts.files->writes(), writes);
}

TEST(GameDataTest, ResetZeroesEveryOpenedLevelAndWritesTheResetValues) {
    StartedGame s = startGame();
    GameData& d = s.data();
    d.SavePlayerCoin(999);
    d.SaveRowBreaker(7);
    // Four opened levels but two records, so the reset has to handle levels with a record and
    // levels without one.
    d.SaveOpendedLevel(4);
    d.SaveLevelStatistics(1, 1200, 2, 0);
    d.SaveLevelStatistics(2, 800, 1, 0);

    d.ResetData();
    // Levels 1 and 2 keep their records with zeros and a status entry, while levels 3 and 4 gain
    // new ones. The range comes from the opened level before it falls back to 1.
    EXPECT_EQ(entries(d), (Records{zeroed(1), zeroed(2), rec(3, 0, 0), rec(4, 0, 0)}));
    EXPECT_EQ(d.GetOpendedLevel(), 1);
    EXPECT_EQ(d.GetPlayerCoin(), 999);  // the caller reloads from the file
    // The reset has its own layout and values: the total stands before the records, and the coin
    // is 50, not the 100 of a first start.
    EXPECT_EQ(s.text(),
              R"({"player_coin":50,"opened_level":1,"single_breaker":2,"row_breaker":2,"column_breaker":2,)"
              R"("rainbow_breaker":2,"oven_breaker":2,"begin_five_moves":2,"begin_rainbow":2,"begin_bomb_breaker":2,)"
              R"("total_levels_score":0,"level_statistics":[)"
              R"({"level_number":1,"level_score":0,"level_star":0,"level_parseStatus":0},)"
              R"({"level_number":2,"level_score":0,"level_star":0,"level_parseStatus":0},)"
              R"({"level_number":3,"level_score":0,"level_star":0},{"level_number":4,"level_score":0,"level_star":0}]})");

    // Loading brings the reset values into memory and shows that the loader accepts a file with
    // the total ahead of the records.
    d.LoadGameData();
    EXPECT_EQ(d.GetPlayerCoin(), 50);
    EXPECT_EQ(d.GetRowBreaker(), 2);
    EXPECT_EQ(d.GetTotalScores(), 0);
}

TEST(GameDataTest, AnAbsurdOpenedLevelNeitherStallsTheTotalNorFloodsTheReset) {
    // As a damaged or hand-edited file could say; the start-up total must not walk two billion levels.
    StartedGame s = startGame(test::progressFile(
        R"({"player_coin":5,"opened_level":2000000000,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
        R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
        R"("level_statistics":[{"level_number":1,"level_score":2147483647,"level_star":3},)"
        R"({"level_number":2,"level_score":2147483647,"level_star":3}]})"));
    GameData& d = s.data();
    // Two records of 2147483647 add up to 4294967294, which does not fit in an int. The file holds
    // no total, so this value comes from the records alone.
    EXPECT_EQ(d.GetTotalScores(), 2147483647);  // the sum is held at the largest total, not wrapped
    d.ResetData();
    // The two loaded records stay, and new ones are added up to level 500, the packaged maxLevel,
    // not up to the stored two billion.
    EXPECT_EQ(d.levelRecords().size(), 500u);  // levels past the last one cannot have been played
    EXPECT_EQ(d.GetOpendedLevel(), 1);
}

}  // namespace
}  // namespace cc
