/*
 * Checks the numbers and object lifetimes behind the battle display: bar fill, damage text style,
 * lock mark size, arrow fade and floating text. Components are put on bare objects or reached
 * through a spawned character, then frames are run and the public values read back. Bars and texts
 * come from the world's "Hud" pool, so its spawned count shows whether something was handed back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/characters/character_renderer.h"
#include "battle/hud/character_hud.h"
#include "battle/hud/direction_indicator.h"
#include "battle/hud/hud_bar.h"
#include "battle/hud/hud_text.h"
#include "battle/hud/lock_mark.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// The fill is that of a mask over the bar, so a value of 0.25 gives 1 - 0.25 = 0.75.
// FillAmoutReverse passes the value through unchanged.
TEST(HUDBar, MaskFillAndEasing) {
    CharacterWorld w;
    HUDBar& bar = w.world->create_object("Bar").add_component<HUDBar>();
    bar.InitFillAmoutValue(1);
    EXPECT_EQ(bar.FillAmount(), 0.0f);  // a full bar shows an empty mask
    bar.UpdateFillAmoutValue(0.25f, false);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.75f);
    bar.FillAmoutReverse = true;
    bar.UpdateFillAmoutValue(0.25f, false);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);

    bar.FillAmoutReverse = false;
    bar.InitFillAmoutValue(1);
    bar.UpdateFillAmoutValue(0.0f, true);  // eased: each frame closes 0.6 x dt of the gap
    w.Frames(1);
    EXPECT_NEAR(bar.FillAmount(), 0.6f * CharacterWorld::kFrame, 1e-5f);
    w.Frames(1);
    // The second frame closes the same share of what is left, so the gap multiplies. With a frame
    // of 0.02 s it would be 0.988, then 0.988 x 0.988 = 0.976, a fill of about 0.024.
    const float gap = 1 - 0.6f * CharacterWorld::kFrame;
    EXPECT_NEAR(bar.FillAmount(), 1 - gap * gap, 1e-5f);
}

TEST(CharacterHUD, DamageTextStyles) {
    struct Row {
        RoleType role;
        bool crit;
        SceneTemplate style;
    };
    // The hero's own style wins over a critical hit; the flag matters for the other roles.
    const Row rows[] = {{RoleType::Monster, false, SceneTemplate::HUDTextNormal},
                        {RoleType::Monster, true, SceneTemplate::HUDTextCrit},
                        {RoleType::Boss, true, SceneTemplate::HUDTextCrit},
                        {RoleType::Hero, false, SceneTemplate::HUDTextHeroHurt},
                        {RoleType::Hero, true, SceneTemplate::HUDTextHeroHurt}};
    for (const Row& r : rows) EXPECT_EQ(CharacterHUD::DamageStyle(r.role, r.crit), r.style);
}

TEST(CharacterHUD, TheBarFollowsTheHeadAndGoesBackAtDeath) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster, 100);
    // Kept as a plain pointer because death empties h.hud->hud, while the pooled bar is only made
    // inactive and can still be read.
    HUDBar* bar = h.hud->hud.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->object().name(), "Hud_Monster_Fighter");
    EXPECT_EQ(&bar->transform().parent()->object(), &w.level->root->object());
    h.Hurt(nullptr, 75, false, false);
    // 25 of 100 health is left, so the mask covers 0.75. The same blow again takes the health past
    // zero.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.75f);
    h.Hurt(nullptr, 75, false, false);
    EXPECT_FALSE(h.hud->hud);
    EXPECT_FALSE(bar->object().active_self());
    h.ShowHud();  // a dead character's bar stays hidden
    // A second InitHUD returns the bar it holds first.
    CharacterHealth& other = w.Spawn({3, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
    // Counted with this hero's first bar already out. Taking a second without returning the first
    // would leave the count one higher.
    const std::size_t out = w.world->pools().get("Hud").spawned_count();
    other.InitHud(false);
    EXPECT_EQ(w.world->pools().get("Hud").spawned_count(), out);
}

TEST(LockMark, ScalesToTheTargetAndMovesTheOutline) {
    CharacterWorld w;
    engine::Object& markObject = w.world->create_object("LockMark");
    LockMark& mark = markObject.add_component<LockMark>();
    EXPECT_EQ(LockMark::ins(), &mark);
    EXPECT_FALSE(mark.Shown());
    CharacterHealth& a = w.Spawn({1, 0, 1}, RoleType::Monster);
    CharacterHealth& b = w.Spawn({4, 0, 2}, RoleType::Monster);
    b.transform().set_local_scale({2, 2, 2});
    mark.Locked(a);
    EXPECT_TRUE(mark.Shown());
    EXPECT_FLOAT_EQ(markObject.transform().local_scale().x, 3 * 0.4f * 1);
    EXPECT_TRUE(a.characterRenderer->selected);
    // A size that Locked would not produce, so finding it unchanged proves that locking the same
    // target again leaves the mark alone.
    markObject.transform().set_local_scale({9, 9, 9});
    mark.Locked(a);  // the same target: nothing changes
    EXPECT_FLOAT_EQ(markObject.transform().local_scale().x, 9);
    mark.Locked(b);
    // The width follows the target's scale: 3 x 0.4 x 2 = 2.4 here against 1.2 for the first
    // target, while z goes back to 1.
    EXPECT_FLOAT_EQ(markObject.transform().local_scale().x, 3 * 0.4f * 2);
    EXPECT_FLOAT_EQ(markObject.transform().local_scale().z, 1);
    EXPECT_FALSE(a.characterRenderer->selected);
    EXPECT_TRUE(b.characterRenderer->selected);
    b.transform().set_position({6, 0, 6});
    w.Frames(1);
    EXPECT_FLOAT_EQ(markObject.transform().position().x, 6);
    mark.UnLock();
    EXPECT_FALSE(mark.Shown());
    EXPECT_FALSE(b.characterRenderer->selected);
}

TEST(DirectionIndicator, FadesAlongItsCurveBothWays) {
    CharacterWorld w;
    DirectionIndicator& arrow = w.world->create_object("Arrow").add_component<DirectionIndicator>();
    arrow.c = engine::Color{1, 1, 1, 1};
    // On this straight curve the alpha equals the timer between 0 and 1, so half a second after
    // Show(true) it reads about 0.5, give or take a frame.
    arrow.FadeCurve = engine::Curve::linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(arrow.Alpha(), 1);  // starts at FadeTime: the curve's end
    arrow.Show(true);
    w.Run(0.5f);
    EXPECT_NEAR(arrow.Alpha(), 0.5f, 0.03f);
    arrow.Show(false);
    w.Run(1.5f);  // keeps counting below 0: the curve's start decides
    EXPECT_LT(arrow.timer, 0);
    EXPECT_FLOAT_EQ(arrow.Alpha(), 0);
}

}  // namespace
}  // namespace Game::testing

namespace Game::testing {
namespace {

TEST(HUDText, ARandomStartStaysWithinTwentyPixelsLeftAndNineteenRight) {
    CharacterWorld w;
    engine::Object& o = w.world->create_object("Text");
    HUDText& text = o.add_component<HUDText>();
    text.RandowX = true;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        // Put back on each pass, so the offsets of earlier draws cannot add up.
        o.transform().set_local_position({100, 50, 0});
        text.OnHUDTextSpawned(nullptr);
        lo = std::min(lo, text.originX - 100);
        hi = std::max(hi, text.originX - 100);
        EXPECT_EQ(text.originY, 50);
    }
    // Both ends must turn up exactly. If the 40 whole offsets are equally likely, 400 draws miss a
    // given end about 4 times in 100,000.
    EXPECT_EQ(lo, -20);
    EXPECT_EQ(hi, 19);
}

TEST(HUDText, RisesFadesAndGoesBackToItsPool) {
    CharacterWorld w;
    HUDText* text = HUDText::SpawnHUDText(*w.level->text, nullptr, "-12");
    ASSERT_NE(text, nullptr);
    engine::Pool& pool = w.world->pools().get("Hud");
    EXPECT_EQ(pool.spawned_count(), 1u);
    w.Run(0.5f);
    EXPECT_EQ(pool.spawned_count(), 1u);
    // 1.1 s in all, just past its lifetime.
    w.Run(0.6f);  // its time of 1 s is over
    EXPECT_EQ(pool.spawned_count(), 0u);
}

}  // namespace
}  // namespace Game::testing
