// The looks and sounds the rules ask for: explosions and beams from the catalogue at the piece,
// turned for rows and diagonals, the sounds from the sound controller; and a headless run that
// draws nothing makes no effect objects at all.

#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "platform/null/SilentAudio.h"

namespace cc::test {
namespace {

std::vector<const GameObject*> named(Board& b, std::string_view name) {
    std::vector<const GameObject*> out;
    for (std::size_t k = 0; k < b.root().childCount(); ++k)
        if (const GameObject* o = b.root().child(k); o && o->name() == name) out.push_back(o);
    return out;
}

bool played(BoardKit& kit, std::string_view clip) {
    for (const auto& e : kit.tg.parts.audio->effects)
        if (e.file.find(clip) != std::string::npos) return true;
    return false;
}

LevelSpec board() {
    LevelSpec spec;
    spec.tiles = {"# # # # #", "L L L L L", "L L L L L", "L L L L L"};
    spec.items = {"- - - - -", "purple yellow red_x_breaker purple yellow", "red_column_breaker red green red_row_breaker yellow",
                  "yellow purple blue yellow purple"};
    return spec;
}

TEST(Effects, ExplosionsShowTheirLooksAndPlayTheirSounds) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(board()));
    Board& b = kit.play();
    b.effects().alwaysShow = true;
    const Vec3 at = b.NodeLocalPosition(2, 0);
    b.GetNode(2, 0)->item->Destroy(false);  // a red column breaker
    b.GetNode(2, 3)->item->Destroy(false);  // a red row breaker
    kit.tg.runFrames(2);
    const auto stripes = named(b, "Striped (Red)");
    ASSERT_GE(stripes.size(), 2u);
    EXPECT_NEAR(stripes[0]->localPosition.x, at.x, 1e-4);
    const auto beams = named(b, "StripeAnim5");
    ASSERT_GE(beams.size(), 2u);
    EXPECT_FLOAT_EQ(beams[0]->localRotation, 0);   // the column's beam
    EXPECT_FLOAT_EQ(beams[1]->localRotation, 90);  // the row's, turned
    EXPECT_FLOAT_EQ(beams[0]->localPosition.z, -12);
    EXPECT_TRUE(played(kit, "colRowBreakerExplode"));
    // The row blast took the red cookie beside the column breaker: red crumbs.
    kit.tg.runFrames(3);
    EXPECT_FALSE(named(b, "Cookie Explosion (Red)").empty());
    EXPECT_TRUE(played(kit, "cookieCrush"));
    ASSERT_TRUE(kit.runUntilIdle());
    kit.tg.runSeconds(1.5);
    EXPECT_TRUE(named(b, "StripeAnim5").empty());  // beams go within a second
}

TEST(Effects, AHeadlessRunMakesNoEffectObjects) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(board()));
    Board& b = kit.play();
    ASSERT_FALSE(b.effects().shown());
    const std::size_t before = b.root().childCount();
    b.GetNode(2, 0)->item->Destroy(false);
    kit.tg.runFrames(3);
    EXPECT_EQ(b.root().childCount(), before);
    EXPECT_TRUE(played(kit, "colRowBreakerExplode"));  // sounds are asked for all the same
    ASSERT_TRUE(kit.runUntilIdle());
}

}  // namespace
}  // namespace cc::test
