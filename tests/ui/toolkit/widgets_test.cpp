// Toolkit pieces on a client of their own: the intro's skip button, the ad
// widgets, the pointer-event listener, the scrolling list, the interface
// camera's width fit, the view corners and the reward line.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "tests/client/support/client_fixture.h"
#include "ui/stack/scene_flow.h"
#include "ui/toolkit/ad_widgets.h"
#include "ui/toolkit/base_list.h"
#include "ui/toolkit/event_trigger_listener.h"
#include "ui/toolkit/tips.h"
#include "ui/toolkit/ui_camera.h"
#include "ui/toolkit/ui_follow_target.h"

namespace {

using engine::ui::EventKind;

// A list item that keeps the data it was given.
struct TestListItem : UI::BaseListItem {
    std::string value;
    // The cast throws unless the data holds exactly a std::string, which is why the list test
    // wraps its literals in std::string instead of passing "a" as it is.
    void UpdateData(const std::any& data) override { value = std::any_cast<std::string>(data); }
};

class Widgets : public ::testing::Test {
protected:
    // The client loads before the desktop host exists, so native calls made during loading are not
    // in the counts the tests read from host.
    void SetUp() override {
        client.Load();
        host = std::make_shared<GameClient::DesktopHost>(nlohmann::json::object());
        GameClient::ModNative::UseHost(host);
        GameClient::Client::Native()->InitInfo({});
    }
    // Drops the installed host, so that the next test does not inherit it.
    void TearDown() override { GameClient::ModNative::UseHost(nullptr); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) client.world().step(1.0f / 60);
    }
    // The transform is swapped right after creation, before a child or a component can hold on to
    // the old one. Code that needs a RectTransform, such as the scroll content in the list test,
    // relies on this.
    engine::Object& Rect(const char* name, engine::Object* parent = nullptr) {
        engine::Object& o = client.world().create_object(name, parent ? &parent->transform() : nullptr);
        o.replace_transform<engine::ui::RectTransform>();
        return o;
    }

    test::ClientFixture client;
    std::shared_ptr<GameClient::DesktopHost> host;
};

TEST_F(Widgets, TheIntroSkipNeedsTwoClicksCloseTogether) {
    engine::Object& skip = Rect("Skip");
    engine::Object& fade = Rect("FadeOut");
    fade.set_active(false);
    engine::Object& caption = Rect("Caption", &skip);
    caption.add_component<engine::ui::Text>();
    auto& button = skip.add_component<engine::ui::Button>();
    auto& jump = skip.add_component<UI::BtnJumpCG>();
    jump.FadeOut = &fade;

    button.press();
    Step(40);  // 0.67 s: past the double-click time, the first click is forgotten
    button.press();
    EXPECT_FALSE(jump.isEntering);
    EXPECT_TRUE(caption.active_self());
    // 10 frames are 0.17 s, so the next press falls within the window that the second press
    // opened.
    Step(10);
    button.press();  // the second click within 0.5 s skips
    EXPECT_TRUE(jump.isEntering);
    EXPECT_FALSE(caption.active_self());
    EXPECT_TRUE(fade.active_self());
    const int clicks = jump.clickCount;
    button.press();  // further clicks while entering do nothing
    EXPECT_EQ(jump.clickCount, clicks);
}

TEST_F(Widgets, AdWidgetsShowTheirAdShortlyAfterShowingAndHideItWithThem) {
    engine::Object& floating = Rect("Float");
    // The object is off while the component is added, so the wait for the ad is measured from the
    // set_active(true) below.
    floating.set_active(false);
    floating.add_component<UI::ShowFloatAds>();
    floating.set_active(true);
    // 3 frames are 0.05 s and must show nothing; after 13 frames, 0.22 s, the ad must have been
    // shown exactly once.
    Step(3);
    EXPECT_EQ(host->CallCount("showFloatAds"), 0u);  // waits for the layout
    Step(10);
    EXPECT_EQ(host->CallCount("showFloatAds"), 1u);
    floating.set_active(false);
    EXPECT_EQ(host->CallCount("hideFloatAds"), 1u);

    // Hidden before its delay: nothing is shown.
    engine::Object& native = Rect("Native");
    native.set_active(false);
    native.add_component<UI::ShowNativeAds>();
    native.set_active(true);
    Step(2);
    native.set_active(false);
    Step(20);
    EXPECT_EQ(host->CallCount("showNativeAds"), 0u);
    // Hiding reaches the host even though no ad was shown, so show and hide calls need not come in
    // pairs.
    EXPECT_EQ(host->CallCount("hideNativeAds"), 1u);
}

TEST_F(Widgets, TheListenerCallsTheCallbackOfEachEventWithItsObject) {
    engine::Object& o = Rect("Target");
    UI::EventTriggerListener& listener = UI::EventTriggerListener::GetListener(o);
    EXPECT_EQ(&UI::EventTriggerListener::GetListener(o), &listener);  // one per object
    std::string calls;
    listener.onPointerClick = [&](engine::Object& from) { calls += "click:" + from.name() + " "; };
    listener.onDrag = [&](engine::Object&) { calls += "drag "; };
    // A callback that replaces itself while it runs.
    listener.onSubmit = [&](engine::Object&) {
        calls += "submit ";
        listener.onSubmit = [&](engine::Object&) { calls += "again "; };
    };
    engine::ui::PointerEventData data;
    data.position = {12, 34};
    // Scroll has no callback and must leave no trace in the string. The first Submit runs the old
    // callback to its end, and the second runs the one it put in place.
    for (EventKind kind : {EventKind::PointerClick, EventKind::Drag, EventKind::Scroll, EventKind::Submit,
                           EventKind::Submit})
        listener.on_event(kind, data);
    EXPECT_EQ(calls, "click:Target drag submit again ");
    EXPECT_EQ(listener.position, (engine::Vector2{12, 34}));
}

TEST_F(Widgets, AListMakesOneItemPerDataObjectAndRebuildsFromNothing) {
    using Item = TestListItem;
    game_app::register_game_types();
    // The item type has to be registered before Template::parse below, which resolves component
    // names through this registry.
    engine::TypeRegistry::global().add_component<Item>("TestListItem");
    engine::World& w = client.world();
    engine::Object& view = Rect("View");
    engine::Object& content = Rect("Content", &view);
    auto& scroll = view.add_component<engine::ui::ScrollRect>();
    // The cast would give null for a plain transform; it works because Rect has already put a
    // RectTransform on the object.
    scroll.content = dynamic_cast<engine::ui::RectTransform*>(&content.transform());
    auto& list = view.add_component<UI::BaseList>();
    list.ScrollRect = &scroll;
    list.Prefab = engine::Template::parse(
        R"({"name": "Item", "components": [{"type": "RectTransform"}, {"type": "TestListItem"}]})",
        "item.template.json", engine::TypeRegistry::global(), w.resources());
    list.UpdateList({std::string("a"), std::string("b"), std::string("c")});
    Step();
    ASSERT_EQ(content.child_count(), 3u);
    EXPECT_EQ(content.child(2).get_component<Item>()->value, "c");
    EXPECT_EQ(content.child(2).get_component<Item>()->Index, 2);
    // One value after three: a list that kept its old items would show three or four children here
    // instead of one.
    list.UpdateList({std::string("z")});
    Step();
    ASSERT_EQ(content.child_count(), 1u);
    EXPECT_EQ(content.child(0).get_component<Item>()->value, "z");
}

TEST(CameraFit, TheCameraKeepsItsWidthAtEveryAspect) {
    // An orthographic camera shows 2 * size * aspect units of width. At size 5 and aspect 0.5 that
    // is 5 units, short of 10, so the size becomes 10 / (2 * 0.5) = 10; at aspect 1 and width 12
    // it becomes 12 / 2 = 6. An aspect of 0 cannot be divided by and leaves the size at 5.
    struct Case {
        float size, aspect, width, fitted;
    };
    for (const Case c : {Case{5, 16.0f / 9, 10, 5},  // wide enough already
                         Case{5, 0.5f, 10, 10},     // portrait: grows to keep 10 units of width
                         Case{5, 1, 12, 6}, Case{5, 0, 10, 5}}) {
        EXPECT_FLOAT_EQ(UI::UICamera::FitSize(c.size, c.aspect, c.width), c.fitted) << c.aspect;
    }
}

TEST_F(Widgets, TheViewCornersOfAnOrthographicCamera) {
    engine::Object& o = client.world().create_object("Camera");
    auto& camera = o.add_component<engine::Camera>();
    camera.set_orthographic(true);
    camera.set_orthographic_size(5);
    o.transform().set_position({1, 2, -10});
    // The second argument is the distance in front of the camera: from z = -10, a distance of 10
    // puts the corners at z = 0. With the camera at y = 2 and a half height of 5, they span y from
    // -3 to 7.
    const auto& corners = UI::UGUITools::GetWorldCorners(camera, 10);
    // The half width follows from the half height of 5 and the screen's aspect, so the test holds
    // at whatever screen size it runs with.
    const float half = 5 * UI::UGUITools::screenSize().x / UI::UGUITools::screenSize().y;
    EXPECT_NEAR(corners[0].x, 1 - half, 1e-3f);  // bottom left
    EXPECT_NEAR(corners[0].y, -3, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1 + half, 1e-3f);  // top right
    EXPECT_NEAR(corners[2].y, 7, 1e-3f);
    EXPECT_NEAR(corners[1].z, 0, 1e-3f);
    // In the camera's own space the corners sit around its axis.
    const auto& local = UI::UGUITools::GetWorldCorners(camera, 10, &o.transform());
    // Corner 3 is the bottom right. The camera's position drops out in its own space: x is half
    // rather than 1 + half, and y is -5 rather than -3.
    EXPECT_NEAR(local[3].x, half, 1e-3f);
    EXPECT_NEAR(local[3].y, -5, 1e-3f);
}

TEST_F(Widgets, TheRewardLineNamesTheItemAndItsCountThenFades) {
    engine::Object& line = Rect("Line");
    auto& text = Rect("Text", &line).add_component<engine::ui::Text>();
    auto& item = line.add_component<UI::TipItem>();
    item.Txt = &text;
    item.Show({1, 25});  // 25 coins
    EXPECT_NE(text.text().find("Coin"), std::string::npos) << text.text();
    EXPECT_NE(text.text().find("x25"), std::string::npos) << text.text();
    EXPECT_FALSE(item.Idle());
    // Two durations and one hold in seconds, turned into frames at 60 a second. The 10 extra
    // frames cover the fraction that the cast cuts off and leave some slack.
    Step(static_cast<int>((item.duration * 2 + item.hold) * 60) + 10);
    EXPECT_TRUE(item.Idle());
}

}  // namespace
