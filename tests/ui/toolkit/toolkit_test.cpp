#include <string>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"
#include "ui/base/ui_info.h"
#include "ui/toolkit/tips.h"
#include "ui/toolkit/typewriter_effect.h"
#include "ui/toolkit/ui_follow_target.h"

namespace UI {
namespace {

class Toolkit : public ::testing::Test, public test::UiFixture {};

TEST_F(Toolkit, ASecondNoticeWhileOneShowsChangesNeitherTextNorTime) {
    engine::Object& notice = world().create_object("TipDialog", &tips->transform());
    notice.set_active(false);
    auto& text = world().create_object("Text", &notice.transform()).add_component<engine::ui::Text>();
    auto& tip = notice.add_component<TipDialog>();
    tip.tipText = &text;
    tips->tips = {{TipType::Notice, {&notice}}};
    stack->Show(TipType::Notice, "first");
    Step(30);  // half a second
    const float left = tip.showTime;
    stack->Show(TipType::Notice, "second");
    EXPECT_EQ(text.text(), "first");
    EXPECT_FLOAT_EQ(tip.showTime, left);
    Step(70);  // 1.67 s after the start: fading over the last second
    EXPECT_LT(text.color().a, 1.0f);
    Step(60);
    EXPECT_FALSE(notice.active_self());
}

TEST(FollowTarget, PlacesOnWholeUnitsOfItsParent) {
    const struct {
        engine::Vector3 in, want;
    } cases[] = {
        {{10.7f, -3.2f, 5}, {10, -4, 0}},
        {{-0.5f, 0.5f, -2}, {-1, 0, 0}},
        {{3, 4, 0}, {3, 4, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vector3 got = UIFollowTarget::Floored(c.in);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.z, c.want.z);
    }
}

TEST(FollowTarget, VisibleInsideTheViewAndInFrontOnly) {
    EXPECT_TRUE(UIFollowTarget::isTargetVisible({0.5f, 0.5f, 1}));
    EXPECT_FALSE(UIFollowTarget::isTargetVisible({0.5f, 0.5f, -1}));
    EXPECT_FALSE(UIFollowTarget::isTargetVisible({1, 0.5f, 1}));
    EXPECT_FALSE(UIFollowTarget::isTargetVisible({0.5f, 0, 1}));
}

TEST(Typewriter, PausesAfterLineBreaksAndSentenceEndsOnly) {
    // 10 characters a second: 0.1 s each; a period adds 1 s, a line break 2 s.
    const struct {
        const char* text;
        std::size_t at;
        float want;
    } cases[] = {
        {"a.b", 1, 0.1f},                       // a period before a letter: no pause of its own
        {"a. b", 1, 1.1f},                      // before a space
        {"a.\nb", 1, 1.1f},                     // before a line break
        {"ab.", 2, 1.1f},                       // at the end
        {"a!\tb", 1, 1.1f},                     // "!" before a control character
        {"a?", 1, 1.1f},    {"a\nb", 1, 2.1f},  // the line break itself
        {"a,b", 1, 0.1f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TypWriterEffect::DelayAfter(c.text, c.at, 10, 1.0f, 2.0f), c.want) << c.text;
    EXPECT_FLOAT_EQ(TypWriterEffect::DelayAfter("ab", 0, 0, 0, 0), 1.0f);  // at least one a second
}

TEST_F(Toolkit, TheTypewriterShowsTheTextOverTimeAndThenFinishes) {
    engine::Object& o = world().create_object("Story");
    o.set_active(false);
    auto& text = o.add_component<engine::ui::Text>();
    text.set_text("Hi. 你好");
    auto& typer = o.add_component<TypWriterEffect>();
    typer.charsPerSecond = 10;
    typer.delayOnPeriod = 0.5f;
    int finished = 0;
    typer.onFinished.push_back([&] { ++finished; });
    o.set_active(true);
    Step();
    EXPECT_EQ(text.text(), "H");
    Step(13);  // 0.1 s a character: "Hi." after 0.2 s
    EXPECT_EQ(text.text(), "Hi.");
    Step(24);  // the period holds the next character half a second longer
    EXPECT_EQ(text.text(), "Hi.");
    Step(30);
    EXPECT_EQ(text.text(), "Hi. 你好");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typer.isActive());
}

TEST_F(Toolkit, TheBlackScreenTakesTheStackTimeAndSwitchesOff) {
    engine::Object& o = world().create_object("BlackScreen", &loads->transform());
    o.set_active(false);
    o.add_component<engine::ui::Image>();
    auto& fade = o.add_component<BlackScreenFade>();
    loads->Loads = {{LoadType::BlackScreen, {&o}}};
    stack->ShowBlackScreen(0.5f);
    EXPECT_FLOAT_EQ(fade.FadeTime, 0.5f);
    Step(20);
    EXPECT_TRUE(o.active_self());
    Step(12);
    EXPECT_FALSE(o.active_self());
}

}  // namespace
}  // namespace UI
