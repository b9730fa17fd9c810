// The touch controls: the on-screen joystick's thumb, axis and release, and
// the touch controller that turns it and the HUD's attack button into hero
// control relative to the camera, with the board's reset.
#include <gtest/gtest.h>

#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/control/ui_interface.h"
#include "battle/control/ui_touch_input_controller.h"
#include "battle/control/virtual_joystick.h"
#include "battle/hud/play_board.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// A board whose attack button and reset the test presses.
class TestBoard : public PlayBoard {
public:
    bool Exists() const override { return true; }
    engine::Subscription OnAttackDown(std::function<void()> h) override { return down.subscribe(std::move(h)); }
    engine::Subscription OnAttackUp(std::function<void()> h) override { return up.subscribe(std::move(h)); }
    engine::Subscription OnReset(std::function<void()> h) override { return reset.subscribe(std::move(h)); }
    engine::Event<void()> down, up, reset;
};

// A 1920 x 1080 canvas with a 200 x 200 joystick (thumb 80 x 80) left of the centre.
struct TouchWorld : CharacterWorld {
    explicit TouchWorld(const char* joystickName = "Joystick") : driver(*world) {
        previousBoard = PlayBoard::Install(&board);
        engine::ui::UISystem::of(*world).set_screen_size({1920, 1080});
        engine::Object& canvas = world->create_object_with_transform<engine::ui::RectTransform>("Canvas");
        canvasScale = &canvas.add_component<engine::ui::Canvas>();
        engine::Object& pad = world->create_object_with_transform<engine::ui::RectTransform>(joystickName,
                                                                                             &canvas.transform());
        engine::ui::rect_transform_of(pad)->set_size_delta({200, 200});
        engine::ui::rect_transform_of(pad)->set_anchored_position({-600, -200});
        pad.add_component<engine::ui::Image>();
        engine::Object& knob = world->create_object_with_transform<engine::ui::RectTransform>("Thumb",
                                                                                              &pad.transform());
        engine::ui::rect_transform_of(knob)->set_size_delta({80, 80});
        joystick = &pad.add_component<VirtualJoystick>();
        joystick->Radius = 80;
        hero = &Spawn({0, 0, 0}, RoleType::Hero, 100, CharacterTeam::Team1);
        UIInterface::Init(hero);
        controller = &world->create_object("Touch").add_component<UITouchIntputController>();
        Frames(2);
    }
    ~TouchWorld() {
        Hero::Clear();
        PlayBoard::Install(previousBoard);
    }
    engine::Vector2 Centre() const { return driver.center(std::string("Canvas/") + joystick->name()); }
    // The screen point `units` canvas units from the joystick's centre.
    engine::Vector2 At(engine::Vector2 units) const { return Centre() + units * canvasScale->scale_factor(); }

    TestBoard board;
    PlayBoard* previousBoard = nullptr;
    engine::ui::UiDriver driver;
    engine::ui::Canvas* canvasScale = nullptr;
    VirtualJoystick* joystick = nullptr;
    CharacterHealth* hero = nullptr;
    UITouchIntputController* controller = nullptr;
};

TEST(VirtualJoystick, ThumbFollowsWithinItsRadiusAndReturnsOnRelease) {
    TouchWorld w;
    ASSERT_EQ(VirtualJoystick::Find("Joystick"), w.joystick);
    int ups = 0, moves = 0;
    auto upSub = w.joystick->OnTouchUp.subscribe([&] { ++ups; });
    auto moveSub = w.joystick->OnMove.subscribe([&](engine::Vector2) { ++moves; });
    struct Row {
        engine::Vector2 at;  // from the centre, canvas units
        engine::Vector2 axis, thumb;
    };
    const Row rows[] = {
        {{40, 0}, {0.5f, 0}, {40, 0}},
        {{0, 300}, {0, 1}, {0, 80}},  // clamped to the radius
        {{2, 0}, {0, 0}, {2, 0}},     // inside the dead zone: centred
    };
    for (const Row& r : rows) {
        w.joystick->PointAt(w.At(r.at));
        EXPECT_NEAR(w.joystick->Axis().x, r.axis.x, 1e-3f) << r.at.x << "," << r.at.y;
        EXPECT_NEAR(w.joystick->Axis().y, r.axis.y, 1e-3f) << r.at.x << "," << r.at.y;
        EXPECT_NEAR(w.joystick->Thumb()->anchored_position().x, r.thumb.x, 1e-3f);
        EXPECT_NEAR(w.joystick->Thumb()->anchored_position().y, r.thumb.y, 1e-3f);
    }
    w.joystick->PointAt(w.At({0, 60}));
    w.Frames(3);
    EXPECT_EQ(moves, 3);  // every frame while off centre
    w.joystick->Release();
    EXPECT_EQ(ups, 1);
    EXPECT_FLOAT_EQ(w.joystick->Thumb()->anchored_position().y, 0);
    w.Frames(2);
    EXPECT_EQ(moves, 3);
    w.joystick->Release();  // no second release without a press
    EXPECT_EQ(ups, 1);
}

TEST(UITouchIntputController, TheStickMovesTheHeroRelativeToTheCamera) {
    TouchWorld w;
    w.level->yaw = 90;
    const float x0 = w.hero->Position().x;
    w.joystick->PointAt(w.At({0, 80}));  // up: camera-forward, +x at yaw 90
    w.Frames(30);
    EXPECT_GT(w.hero->Position().x, x0 + 0.5f);
    EXPECT_NEAR(w.hero->Position().z, 0, 0.2f);
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(FSM::State::Run));
    w.joystick->Release();
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(FSM::State::Idle));

    // A real drag across the canvas does the same and lets go at the end.
    const float x1 = w.hero->Position().x;
    w.driver.drag_between(w.Centre(), w.At({0, 200}), 20);
    EXPECT_GT(w.hero->Position().x, x1 + 0.2f);
    EXPECT_FALSE(w.joystick->Pressed());
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(FSM::State::Idle));
}

TEST(UITouchIntputController, NothingWhileTheLevelDoesNotRun) {
    TouchWorld w;
    w.level->started = false;
    const engine::Vector3 at = w.hero->Position();
    w.joystick->PointAt(w.At({80, 0}));
    w.Frames(20);
    w.board.down.invoke();
    EXPECT_LT(engine::distance(w.hero->Position(), at), 0.01f);
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);
}

TEST(UITouchIntputController, AttackButtonAndBoardReset) {
    TouchWorld w;
    w.board.down.invoke();
    EXPECT_TRUE(w.hero->characterAttack->IsAttacking);
    w.board.up.invoke();
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);

    w.joystick->PointAt(w.At({80, 0}));
    w.Frames(5);
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(FSM::State::Run));
    w.board.reset.invoke();  // the board is hidden under the finger
    EXPECT_FLOAT_EQ(w.joystick->Thumb()->anchored_position().x, 0);
    EXPECT_TRUE(w.hero->characterState->IsCurrentState(FSM::State::Idle));
    const engine::Vector3 at = w.hero->Position();
    w.Frames(10);
    EXPECT_LT(engine::distance(w.hero->Position(), at), 0.05f);  // the stick no longer drives

    // Once destroyed, the controller listens to nothing.
    w.controller->object().destroy();
    w.Frames(1);
    w.board.down.invoke();
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);
}

TEST(UITouchIntputController, WithoutAJoystickItListensToNothing) {
    TouchWorld w("Stick");  // no control named "Joystick"
    w.board.down.invoke();
    EXPECT_FALSE(w.hero->characterAttack->IsAttacking);
    w.joystick->PointAt(w.At({80, 0}));
    w.Frames(10);
    EXPECT_FALSE(w.hero->characterState->IsCurrentState(FSM::State::Run));
}

}  // namespace
}  // namespace Game::testing
