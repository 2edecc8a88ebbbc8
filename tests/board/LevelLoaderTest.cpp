// Level files: what the loader reads from a sound file, the weighted draws, and every kind of
// broken file, which gives its message and leaves the previous level's description untouched.

#include <gtest/gtest.h>

#include <map>

#include "BoardTestKit.h"
#include "board/LevelFileReader.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

TEST(LevelLoader, ReadsEveryPartOfASoundFile) {
    BoardKit kit;
    LevelLoader& l = kit.loader();
    // The second argument is the level number, read back at the end of the test.
    ASSERT_TRUE(kit.loadText(fixtureText("basic.json"), 7)) << kit.loader().level;
    EXPECT_EQ(l.column, 3);
    EXPECT_EQ(l.row, 2);  // "2" as text
    EXPECT_EQ(l.moves, 25);  // " 25 ": blanks around the number
    // Layers are flat lists, row by row: with three columns, index 4 is row 1, column 1, the
    // pass-through cell.
    EXPECT_EQ(l.tileLayerData, (std::vector<TILE_TYPE>{TILE_TYPE::LIGHT_TILE, TILE_TYPE::DARD_TILE, TILE_TYPE::LIGHT_TILE,
                                                       TILE_TYPE::DARD_TILE, TILE_TYPE::PASS_THROUGH, TILE_TYPE::NONE}));
    EXPECT_EQ(l.waffleLayerData[0], WAFFLE_TYPE::WAFFLE_1);
    // A random cookie stays a marker in the description; loading does not draw its colour.
    EXPECT_EQ(l.itemLayerData, (std::vector<T>{T::COOKIE_1, T::COOKIE_2, T::COOKIE_RAMDOM, T::COOKIE_4, T::COOKIE_1, T::NONE}));
    EXPECT_EQ(l.cageLayerData[2], CAGE_TYPE::CAGE_1);
    // Flags 1,1,0,1 with weights 10,10,10,5: colours 1, 2 and 4 in use.
    EXPECT_EQ(l.usingCookies, (std::vector<T>{T::COOKIE_1, T::COOKIE_2, T::COOKIE_4}));
    EXPECT_EQ(l.usingColors, (std::vector<int>{1, 2, 4}));
    // Colours and weights stay parallel after unused ones are dropped. The third flag is 0, so the
    // third 10 goes with it, and index 2 pairs COOKIE_4 with 5.
    EXPECT_EQ(l.cookieWeight, (std::vector<int>{10, 10, 5}));
    EXPECT_TRUE(l.usingGingerbreads.empty());  // present but empty: no weights needed
    EXPECT_EQ(l.gingerbreadMarkers, (std::vector<int>{1, 3}));  // empty parts skipped
    // Targets: "2,10,1"; ""; "5,20" (colour 0); "5,20,3,9" (four parts: no colour).
    EXPECT_EQ(l.target1Type, TARGET_TYPE::COOKIE);
    EXPECT_EQ(l.target1Amount, 10);
    EXPECT_EQ(l.target1Color, 1);
    EXPECT_EQ(l.target2Type, TARGET_TYPE::NONE);
    EXPECT_EQ(l.target3Type, TARGET_TYPE::COLLECTIBLE);
    EXPECT_EQ(l.target3Amount, 20);
    EXPECT_EQ(l.target3Color, 0);
    EXPECT_EQ(l.target4Amount, 20);
    EXPECT_EQ(l.target4Color, 0);
    EXPECT_EQ(l.score1Star, 1000);
    EXPECT_EQ(l.score3Star, 3000);  // "+3000"
    EXPECT_EQ(l.cake, 4);
    EXPECT_EQ(l.targetText, "Collect 10 blue cookies");
    EXPECT_EQ(l.collectibleMaxOnBoard, 0);  // empty text counts as absent
    EXPECT_EQ(l.marshmallowMoreThanTarget, 2);
    EXPECT_EQ(l.names.at("8"), "random_item");
    EXPECT_EQ(l.DataToItemType(0), T::NONE);
    EXPECT_EQ(l.level, 7);
}

// The name runs from the last slash to the first dot after it. The slash must be dealt with first,
// since "../a/b/" has dots of its own, and "orange.big.png" shows that the first dot ends the
// name, not the last.
TEST(LevelLoader, TileNamesOfImagePaths) {
    EXPECT_EQ(tileNameOfImage("../a/b/blue_bomb_breaker.png"), "blue_bomb_breaker");
    EXPECT_EQ(tileNameOfImage("orange.big.png"), "orange");
    EXPECT_EQ(tileNameOfImage("plain"), "plain");
}

// Names collect in the loader across loads, so the result of a file can depend on the files loaded
// before it.
TEST(LevelLoader, TheFirstNameOfAnIdStaysForTheRun) {
    BoardKit kit;
    ASSERT_TRUE(kit.loadText(fixtureText("basic.json")));
    ASSERT_TRUE(kit.loadText(fixtureText("renamed_ids.json")));
    // Id 10 keeps "blue" from the first file; id 18 is new and named "orange".
    EXPECT_EQ(kit.loader().itemLayerData, (std::vector<T>{T::COOKIE_1, T::COOKIE_3, T::COOKIE_1}));
    // A target type outside 1..13 is stored as no target, its amount kept.
    EXPECT_EQ(kit.loader().target1Type, TARGET_TYPE::NONE);
    EXPECT_EQ(kit.loader().target1Amount, 5);

    // A fresh loader knows no names yet, so the second file's own name applies: its first cell is
    // COOKIE_5 here, but COOKIE_1 after the first file.
    BoardKit alone;
    ASSERT_TRUE(alone.loadText(fixtureText("renamed_ids.json")));
    EXPECT_EQ(alone.loader().itemLayerData[0], T::COOKIE_5);
}

TEST(LevelLoader, DebugLoadsTheTestLevelAndAMissingFileChangesNothing) {
    BoardKit kit;
    kit.game().resources.store().put(ResourceKind::Text, "Levels/999", fixtureText("basic.json"));
    // The debug flag overrides the level set here: 999 is loaded and stays as the current level.
    kit.loader().level = 3;
    ASSERT_TRUE(kit.loader().LoadLevel(true));
    EXPECT_EQ(kit.loader().level, 999);
    EXPECT_EQ(kit.loader().moves, 25);

    // Emptied so that the comparison below sees only what the missing file logs.
    kit.tg.parts.log->clear();
    kit.loader().level = 424242;
    const LevelLoadResult r = kit.loader().LoadLevel(false);
    EXPECT_FALSE(r);
    EXPECT_EQ(kit.tg.parts.log->lines(), std::vector<std::string>{"Can not load level data"});
    // The failed load keeps the number the caller set, while the moves and colours are still those
    // of the file loaded before.
    EXPECT_EQ(kit.loader().level, 424242);
    EXPECT_EQ(kit.loader().moves, 25);
    EXPECT_EQ(kit.loader().usingColors.size(), 3u);
}

// One edit of the sound fixture per kind of broken file, with a part of the message it gives.
TEST(LevelLoader, BrokenFilesAreRefusedWithTheirMessageAndChangeNothing) {
    const std::string good = fixtureText("basic.json");
    struct Case {
        const char* what;
        std::string from, to;
        const char* message;
    };
    // Each edit replaces one piece of text, `from`, by `to`; an empty `from` swaps the whole file
    // for an array. For the unknown tile, the entry becomes 24 and the message says 23, because an
    // entry is one more than its tile id: 11 stands for id 10, "blue", and 0 for an empty cell. In
    // the case without a usable weight, the only positive one, 10, belongs to the third colour,
    // whose flag is 0.
    const Case cases[] = {
        {"not JSON", "\"properties\": {", "\"properties\": {{", "not a JSON document"},
        {"root not an object", "", "", "not a JSON object"},
        {"missing key", "\"moves\": \" 25 \",", "", "\"properties.moves\" is missing"},
        {"text key as number", "\"cookies\": \"1,1,0,1\"", "\"cookies\": 1101", "\"properties.cookies\" must be a text"},
        {"integer key as boolean", "\"width\": 3", "\"width\": true", "\"width\" must be an integer"},
        {"integer text that does not parse", "\"score_2_star\": \"2000\"", "\"score_2_star\": \"2k\"",
         "\"properties.score_2_star\" is \"2k\", not a decimal integer"},
        {"integer too large", "\"score_2_star\": \"2000\"", "\"score_2_star\": \"99999999999\"", "not a decimal integer"},
        {"fraction", "\"cake\": 4", "\"cake\": 4.5", "\"properties.cake\" is 4.5, not a whole number"},
        {"weights shorter than cookies", "\"10,10,10,5\"", "\"10,10,10\"", "\"properties.cookies_weight\" has 3 entries"},
        {"unknown tile id", "23, 11, 0]", "24, 11, 0]", "names tile id 23, not defined by the tile set"},
        {"missing layer", "\"cage_layer\"", "\"cages\"", "has no layer \"cage_layer\""},
        {"layer of the wrong length", "[5, 0, 0,\n                                      0, 0, 0]", "[5, 0, 0, 0, 0]",
         "layer \"waffle_layer\" has 5 entries; width x height is 6"},
        {"no colour with a weight", "\"10,10,10,5\"", "\"0,0,10,0\"", "puts no colour in use with a positive weight"},
        {"width 0", "\"width\": 3", "\"width\": 0", "\"width\" is 0; it must be 1 to 64"},
        {"absurd height", "\"height\": \"2\"", "\"height\": \"100000\"", "\"height\" is 100000; it must be 1 to 64"},
        {"bad target part", "\"2,10,1\"", "\"2,ten,1\"", "\"properties.target_1\" part 2 \"ten\""},
        {"gingerbread without weights", "\"gingerbread\": \"\"", "\"gingerbread\": \"0,1\"",
         "\"properties.gingerbread_weight\" is missing"},
        {"bad marker", "\"1,,3,\"", "\"1,x\"", "\"properties.gingerbread_generate_marker\" part 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardKit kit;
        // A different file goes first, so values leaking from the broken one would show: its
        // target amount is 5, where the edited fixture has 10.
        ASSERT_TRUE(kit.loadText(fixtureText("renamed_ids.json")));
        // Copies, not references, or the comparison after the failed load would set the loader
        // against itself.
        const LevelDescription before = kit.loader();
        const auto namesBefore = kit.loader().names;
        std::string broken = good;
        if (c.from.empty()) {
            broken = "[1, 2]";
        } else {
            const auto at = broken.find(c.from);
            // An edit whose text is no longer in the fixture must stop the test here, before the
            // replace is given an invalid position.
            ASSERT_NE(at, std::string::npos);
            broken.replace(at, c.from.size(), c.to);
        }
        kit.tg.parts.log->clear();
        const LevelLoadResult r = kit.loadText(broken, 12);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error.find("Levels/12: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
        // The refusal is logged once, in the same words as the returned error.
        EXPECT_EQ(kit.tg.parts.log->lines(), std::vector<std::string>{r.error});
        // The previous description and the names are exactly as they were.
        const LevelLoader& after = kit.loader();
        EXPECT_EQ(after.column, before.column);
        EXPECT_EQ(after.moves, before.moves);
        EXPECT_EQ(after.itemLayerData, before.itemLayerData);
        EXPECT_EQ(after.usingColors, before.usingColors);
        EXPECT_EQ(after.target1Amount, before.target1Amount);
        EXPECT_EQ(after.targetText, before.targetText);
        EXPECT_EQ(after.names, namesBefore);
    }
}

TEST(LevelLoader, WeightedDrawsFollowTheWeights) {
    BoardKit kit;
    ASSERT_TRUE(kit.loadText(fixtureText("basic.json")));
    std::map<int, int> seen;
    constexpr int kDraws = 25000;
    for (int k = 0; k < kDraws; ++k) ++seen[kit.loader().RandomColor()];
    // Checked before the lookups below, because operator[] on a map adds a missing key and would
    // change the size.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count(3), 0u);
    // The weights 10, 10 and 5 add up to 25, so the shares are 10/25 = 0.4 twice and 5/25 = 0.2.
    // With 25000 draws the standard deviation is about 0.003, well inside the tolerance of 0.02.
    EXPECT_NEAR(seen[1] / double(kDraws), 0.4, 0.02);
    EXPECT_NEAR(seen[2] / double(kDraws), 0.4, 0.02);
    EXPECT_NEAR(seen[4] / double(kDraws), 0.2, 0.02);

    // Gingerbread kinds from their own weights; a kind of weight 0 is never drawn.
    std::string text = fixtureText("basic.json");
    // 17 is the length of the text replaced, the key with its empty value; the weights key is
    // added with it.
    text.replace(text.find("\"gingerbread\": \"\""), 17, "\"gingerbread\": \"1,1,0\", \"gingerbread_weight\": \"0,3,9\"");
    ASSERT_TRUE(kit.loadText(text));
    // The third flag is 0, so its weight 9 is dropped with it. GINGERBREAD_1 stays listed with
    // weight 0, which leaves GINGERBREAD_2 as the only possible draw.
    EXPECT_EQ(kit.loader().usingGingerbreads, (std::vector<T>{T::GINGERBREAD_1, T::GINGERBREAD_2}));
    for (int k = 0; k < 200; ++k) EXPECT_EQ(kit.loader().RandomGingerbread(), T::GINGERBREAD_2);
}

// The draw keeps its pool between draws: each draw must still be the one the lists give now, and
// the same one the running subtraction of the counts gives, after any change to the lists in place.
TEST(LevelLoader, WeightedDrawsFollowTheListsAsTheyAreNow) {
    BoardKit kit;
    ASSERT_TRUE(kit.loadText(fixtureText("basic.json")));
    LevelLoader& loader = kit.loader();
    // The plain form of the draw: pick a number below the sum of the weights, then subtract them
    // in turn until it falls below zero. With 4, 4, 2 and the number 5, it goes to 1, then -3,
    // which gives the second kind.
    auto reference = [](Random& random, const std::vector<T>& kinds, const std::vector<int>& weights) {
        long long pool = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (IsCookieType(kinds[i]) && i < weights.size() && weights[i] > 0) pool += weights[i];
        // Returns before taking a random number, so the check of the source below also demands
        // that the loader takes none when there is nothing to draw.
        if (pool <= 0) return T::NONE;
        long long at = random.range(0, static_cast<int>(pool));
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // A kind that does not count leaves the number as it is, still zero or more, so it
            // can't be returned. With weights 3, 9, 1 and a marshmallow in the middle, the pool is
            // 4, not 13.
            if (IsCookieType(kinds[i]) && i < weights.size() && weights[i] > 0) at -= weights[i];
            if (at < 0) return kinds[i];
        }
        return T::NONE;
    };
    struct Case {
        std::vector<T> kinds;
        std::vector<int> weights;
    };
    // The order matters: one loader runs through them all, and neighbouring cases differ in as
    // little as one weight or one kind, which a pool kept from the case before would miss.
    const std::vector<Case> cases = {
        {{T::COOKIE_1, T::COOKIE_2, T::COOKIE_4}, {4, 4, 2}},
        {{T::COOKIE_1, T::COOKIE_2, T::COOKIE_4}, {0, 4, 2}},           // same lists, a weight changed
        {{T::COOKIE_1, T::COOKIE_2, T::COOKIE_4}, {0, 0, 7}},           // one kind left
        {{T::COOKIE_3, T::COOKIE_2, T::COOKIE_4}, {0, 0, 7}},           // a kind changed, weights kept
        {{T::COOKIE_1, T::MARSHMALLOW, T::COOKIE_6}, {3, 9, 1}},       // a kind that never counts
        {{T::COOKIE_1, T::COOKIE_2, T::COOKIE_3, T::COOKIE_5}, {1, 2}},  // fewer weights than kinds
        {{T::COOKIE_1, T::COOKIE_2}, {0, -3}},                          // nothing to draw
        {{}, {}},
        {{T::COOKIE_5, T::COOKIE_6}, {1, 1000}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // The lists are assigned directly, without a load that could tell the loader to rebuild
        // its pool.
        loader.usingCookies = cases[c].kinds;
        loader.cookieWeight = cases[c].weights;
        for (int k = 0; k < 300; ++k) {
            // A copy of the source in its present state, so the expected draw does not advance the
            // game's own.
            Random before = kit.game().random;
            const T expected = reference(before, cases[c].kinds, cases[c].weights);
            ASSERT_EQ(loader.RandomCookie(), expected) << "case " << c << ", draw " << k;
            // The same number of draws from the game's source.
            ASSERT_EQ(kit.game().random.range(0, 1 << 30), before.range(0, 1 << 30)) << "case " << c;
        }
    }
}

// Clear empties the layers and colours and zeroes the target amount, but is no full reset: the
// target text survives too, and the kept names still decide what the ids of the next file mean.
TEST(LevelLoader, ClearKeepsSizeMovesAndNames) {
    BoardKit kit;
    ASSERT_TRUE(kit.loadText(fixtureText("basic.json")));
    kit.loader().Clear();
    EXPECT_TRUE(kit.loader().itemLayerData.empty());
    EXPECT_TRUE(kit.loader().usingColors.empty());
    EXPECT_EQ(kit.loader().target1Amount, 0);
    EXPECT_EQ(kit.loader().column, 3);
    EXPECT_EQ(kit.loader().moves, 25);
    EXPECT_EQ(kit.loader().targetText, "Collect 10 blue cookies");
    EXPECT_FALSE(kit.loader().names.empty());
}

TEST(LevelLoader, DecimalIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks may surround a number but not split it, and a sign needs digits after it. One past
    // the largest int is refused, not wrapped. The smallest int is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {{"12", true, 12},  {" -7 ", true, -7},       {"+3", true, 3},
                          {"", false, 0},    {"1 2", false, 0},        {"2147483647", true, 2147483647},
                          {"-2147483648", true, -2147483647 - 1},      {"2147483648", false, 0},
                          {"0x10", false, 0}, {"-", false, 0}};
    for (const Case& c : cases) {
        int v = 0;
        EXPECT_EQ(parseDecimalInt(c.text, v), c.ok) << c.text;
        // The value is compared only on success; the test sets no rule for what a refused text
        // leaves in it.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace cc::test
