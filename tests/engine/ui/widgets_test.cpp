/*
 * Runs the widgets through simulated input and layout on a 1920 x 1080 canvas. A test builds nodes
 * with the fixture, sends clicks, drags or keys through the driver, then reads the widget state
 * and what its callbacks recorded. Screen points are written as the canvas centre (960, 540) plus
 * an offset, with y upwards. Nodes created later are drawn on top and take hits first unless a
 * nested canvas sorts otherwise, so creation order matters. Layout changes need an update before
 * sizes of dependent nodes are read.
 */
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using testing_support::UiTest;

class Widgets : public UiTest {};

TEST_F(Widgets, CanvasScalesTheReferenceResolutionToTheScreenByHeight) {
    ui.set_screen_size({1280, 720});
    ui.update_layout();
    // The scale comes from the height alone: 720 / 1080 is about 0.667.
    EXPECT_FLOAT_EQ(canvas->get_component<Canvas>()->scale_factor(), 720.0f / 1080.0f);
    Object& full = node("Full", {0, 0}, {0, 0});
    rt(full).stretch();
    EXPECT_EQ(screen_rect(rt(full)), (Rect{0, 0, 1280, 720}));
    // A 200 x 100 reference-pixel box at the top-right corner.
    Object& corner = node("Corner", {0, 0}, {200, 100});
    rt(corner).set_anchors({1, 1}, {1, 1});
    rt(corner).set_pivot({1, 1});
    const Rect r = screen_rect(rt(corner));
    // The box is 200 reference pixels wide, or 133.3 on screen, so its left edge lies near 1146.7.
    EXPECT_NEAR(r.x, 1280 - 200 * 720.0f / 1080.0f, 1e-3);
    EXPECT_NEAR(r.y + r.height, 720, 1e-3);
}

TEST_F(Widgets, StretchedChildrenFollowTheirParentsSize) {
    Object& parent = node("Parent", {0, 0}, {400, 200});
    Object& child = node("Child", {0, 0}, {0, 0}, &parent);
    rt(child).stretch({10, 10}, {-10, -10});
    // The offsets pull each side in by 10, so the width is the parent's minus 20: 380 now and 580
    // after the parent grows to 600.
    EXPECT_FLOAT_EQ(rt(child).rect().width, 380);
    rt(parent).set_size_delta({600, 200});
    ui.update_layout();
    EXPECT_FLOAT_EQ(rt(child).rect().width, 580);
    // Moving the transform directly moves the anchored position too.
    rt(child).set_local_position({5, 0, 0});
    EXPECT_FLOAT_EQ(rt(child).anchored_position().x, 5);
}

TEST_F(Widgets, ClickOnACoveredButtonReportsTheCover) {
    Object& menu = panel("Menu", {0, 0}, {800, 600});
    Object& play = panel("Play", {0, 0}, {200, 80}, &menu);
    int clicks = 0;
    play.add_component<Button>().on_click.add([&] { ++clicks; });
    panel("Dialog", {0, 0}, {1000, 700});  // drawn later: on top
    try {
        driver.click("Canvas/Menu/Play");
        // Reached only when the click did not throw; the driver must refuse a covered target
        // rather than click what lies on top.
        FAIL() << "the click went through";
    } catch (const DriverError& e) {
        EXPECT_NE(std::string(e.what()).find("covered by Canvas/Dialog"), std::string::npos) << e.what();
    }
    EXPECT_EQ(clicks, 0);
    // An inactive object neither covers nor takes hits, so the same click now gets through.
    driver.find("Canvas/Dialog")->set_active(false);
    driver.click("Canvas/Menu/Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ClickThroughAGroupThatLetsHitsPassAndNotThroughAMask) {
    Object& button = panel("Button", {0, 0}, {200, 80});
    int clicks = 0;
    button.add_component<Button>().on_click.add([&] { ++clicks; });
    Object& veil = panel("Veil", {0, 0}, {400, 400});
    // The veil is drawn over the whole button and has an image, so only this flag lets the click
    // pass.
    veil.add_component<CanvasGroup>().blocks_raycasts = false;
    driver.click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
    // A graphic clipped away by a mask does not take hits where it is clipped.
    Object& mask = node("Mask", {500, 0}, {100, 100});
    mask.add_component<RectMask>();
    Object& inside = panel("Inside", {-200, 0}, {500, 100}, &mask);
    (void)inside;
    // The mask spans x 1410 to 1510 and the panel 1010 to 1510. The point at 1240 is inside the
    // panel but outside the mask, and clear of the button and the veil, so nothing is hit.
    EXPECT_EQ(ui.hit_object({960 + 500 - 220, 540}), nullptr);
    EXPECT_EQ(ui.hit_object({960 + 500, 540}), &inside);
}

TEST_F(Widgets, DoubleClickOnAButtonThatHidesItsScreenFiresOnce) {
    // Gives the second click something to land on once the screen has gone.
    panel("Below", {0, 0}, {1920, 1080});
    Object& screen = panel("Screen", {0, 0}, {800, 600});
    Object& close = panel("Close", {0, 0}, {200, 80}, &screen);
    int closes = 0;
    close.add_component<Button>().on_click.add([&] {
        ++closes;
        screen.set_active(false);
    });
    // The first click hides the screen from inside its own callback, so the second press must not
    // reach the button again.
    driver.double_click("Canvas/Screen/Close");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(driver.visible("Canvas/Screen"));
}

TEST_F(Widgets, DisabledButtonsAndGroupsIgnoreClicks) {
    Object& b = panel("B", {0, 0}, {200, 80});
    auto& button = b.add_component<Button>();
    int clicks = 0;
    button.on_click.add([&] { ++clicks; });
    button.set_interactable(false);
    driver.click("Canvas/B");
    button.set_interactable(true);
    // The button's own flag is set again first, so the group on the canvas is the only thing that
    // stops the second click.
    canvas->add_component<CanvasGroup>().interactable = false;
    driver.click("Canvas/B");
    EXPECT_EQ(clicks, 0);
    // The state takes the parent group into account, not just the button's own flag.
    EXPECT_EQ(button.state(), Selectable::State::Disabled);
}

TEST_F(Widgets, ToggleGroupKeepsOneOnAndReportsChanges) {
    auto& group = canvas->add_component<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Object& o = panel("T" + std::to_string(i), {float(i) * 300 - 300, 0}, {200, 80});
        Object& mark = panel("Mark", {0, 0}, {40, 40}, &o);
        auto& t = o.add_component<Toggle>();
        t.graphic = Handle<Graphic>(mark.get_component<Graphic>());
        t.set_group(&group);
        // The index is captured by value because the loop variable is gone when the callback runs.
        t.on_value_changed.add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    // The second argument keeps this setup change silent; otherwise "0+" would head the log.
    toggles[0]->set_is_on(true, false);
    driver.click("Canvas/T2");
    // The group switches the old toggle off before the new one reports on, and both changes are
    // sent.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    // Clicking the one that is on keeps it on when the group does not allow none.
    driver.click("Canvas/T2");
    EXPECT_TRUE(toggles[2]->is_on());
    group.allow_switch_off = true;
    driver.click("Canvas/T2");
    // With switching off allowed, the click that was refused above leaves the group with none on.
    EXPECT_FALSE(group.any_toggles_on());
}

TEST_F(Widgets, SliderFollowsPressAndDragAndClampsToWholeNumbers) {
    Object& s = panel("Slider", {0, 0}, {1000, 40});
    Object& fill = node("Fill", {0, 0}, {0, 0}, &s);
    rt(fill).stretch();
    auto& slider = s.add_component<Slider>();
    // The slider drives the fill by moving its right anchor, so the fill is stretched and has no
    // size of its own.
    slider.fill_rect = Handle<RectTransform>(&rt(fill));
    slider.set_range(0, 10);
    slider.set_whole_numbers(true);
    std::vector<float> values;
    slider.on_value_changed.add([&](float v) { values.push_back(v); });
    // Pressing at 30 % of the bar sets 3 at once; dragging to the right end sets 10.
    driver.click_at({960 - 500 + 300, 540});
    // The bar starts at x 460 and is 1000 wide, so a press at 760 is 0.3 of the way: 3 in a range
    // of 0 to 10.
    EXPECT_EQ(slider.value(), 3);
    // The drag ends at x 1860, well past the bar's right end at 1460, so the value has to clamp.
    driver.drag_between({960 - 200, 540}, {960 + 900, 540}, 4);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(values.front(), 3);
    EXPECT_EQ(values.back(), 10);
    EXPECT_FLOAT_EQ(rt(fill).anchor_max().x, 1.0f);
    // Arrow keys step it while selected.
    slider.select();
    // With whole numbers one key press moves the value by 1.
    driver.key(Key::Left);
    EXPECT_EQ(slider.value(), 9);
}

// A 400-high view over a column of twenty 100-high buttons. The layout group places the items, the
// fitter gives the content their total height, and the scroll rect moves the content inside the
// mask.
class ScrollView : public UiTest {
protected:
    ScrollView() {
        Object& view = panel("List", {0, 0}, {400, 400});
        view.add_component<RectMask>();
        Object& content = node("Content", {0, 0}, {400, 0}, &view);
        auto& crt = rt(content);
        // Anchors and pivot on the top edge make the content grow downwards, so its top stays in
        // place when the fitter changes the height.
        crt.set_anchors({0, 1}, {1, 1});
        crt.set_pivot({0.5f, 1});
        crt.set_size_delta({0, 0});
        auto& column = content.add_component<VerticalLayoutGroup>();
        column.control_child_width = true;
        auto& fitter = content.add_component<ContentSizeFitter>();
        fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < 20; ++i) {
            Object& item = panel("Item" + std::to_string(i), {0, 0}, {400, 100}, &content);
            item.add_component<Button>().on_click.add([this, i] { clicked = i; });
        }
        scroll = &view.add_component<ScrollRect>();
        scroll->content = Handle<RectTransform>(&crt);
        scroll->horizontal = false;
        // The content starts with height 0, so this pass must run before a test reads its size or
        // scrolls.
        ui.update_layout();
    }
    // Is 0 at the top and grows as the list scrolls down, to 1600 at the end: 2000 of content less
    // 400 of view.
    float content_y() { return scroll->content->anchored_position().y; }
    ScrollRect* scroll = nullptr;
    int clicked = -1;
};

TEST_F(ScrollView, ContentSizeFollowsTheItemsAndStartsAtTheTop) {
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 2000);
    // The normalized position runs the other way from content_y: 1 is the top.
    EXPECT_NEAR(scroll->normalized_position().y, 1.0f, 1e-4);
    driver.click("Canvas/List/Content/Item1");
    EXPECT_EQ(clicked, 1);
}

TEST_F(ScrollView, DragMovesTheContentAndInertiaCarriesItOn) {
    driver.drag("Canvas/List/Content/Item1", {0, 300}, 6);
    EXPECT_EQ(clicked, -1);  // a drag is not a click
    const float after_drag = content_y();
    EXPECT_GT(after_drag, 200);  // the drag follows the pointer from where it began
    EXPECT_GT(scroll->velocity().y, 0);
    driver.step(30);
    const float later = content_y();
    EXPECT_GT(later, after_drag + 10);  // it kept moving after the release
    driver.step(600);
    // An exact comparison: the speed must be set to zero in the end, not just decay towards it.
    EXPECT_EQ(scroll->velocity().y, 0);  // and came to rest
}

TEST_F(ScrollView, ElasticEdgeSpringsBackAndWheelScrolls) {
    driver.drag("Canvas/List/Content/Item0", {0, -300}, 6);  // pull down past the top
    EXPECT_LT(content_y(), 0);
    EXPECT_GT(content_y(), -300);  // less than the pull: rubber band
    // The spring needs frames to act, so the content is given 120 of them to return.
    driver.step(120);
    EXPECT_NEAR(content_y(), 0, 0.5f);
    driver.scroll("Canvas/List", {0, -2});
    // Two notches down move the content by 80, so one is worth 40 units.
    EXPECT_NEAR(content_y(), 80, 0.5f);
    scroll->movement = ScrollRect::Movement::Clamped;
    // A hundred notches up would carry the content far past the top; the clamped mode stops it at
    // the edge with no spring.
    driver.scroll("Canvas/List", {0, 100});
    EXPECT_NEAR(content_y(), 0, 0.5f);
}

TEST_F(Widgets, TextInputTypesFiltersAndLimits) {
    Object& f = panel("Name", {0, 0}, {600, 80});
    Object& label = node("Text", {0, 0}, {0, 0}, &f);
    rt(label).stretch();
    auto& text = label.add_component<Text>();
    auto& field = f.add_component<InputField>();
    field.text_component = Handle<Text>(&text);
    // The limit counts characters, not bytes: the final "得分XYZb" is 6 characters but 10 bytes.
    field.character_limit = 6;
    std::string submitted, changed;
    field.on_submit.add([&](const std::string& s) { submitted = s; });
    field.on_value_changed.add([&](const std::string& s) { changed = s; });
    EXPECT_THROW(driver.type("x"), DriverError);  // nothing focused yet
    driver.click("Canvas/Name");
    EXPECT_TRUE(field.is_focused());
    driver.type("得分ab");
    driver.key(Key::Left);
    // Left puts the caret between "a" and "b", so this deletes the "a" and leaves three characters
    // of six.
    driver.key(Key::Backspace);
    driver.type("XYZW");  // typed at the caret, before the "b"; only three more fit
    EXPECT_EQ(field.text(), "得分XYZb");
    EXPECT_EQ(changed, "得分XYZb");
    EXPECT_EQ(text.text(), "得分XYZb");
    driver.key(Key::Return);
    EXPECT_EQ(submitted, "得分XYZb");
    // Submitting also ends the editing, which is why the field is activated again below.
    EXPECT_FALSE(field.is_focused());

    field.content_type = InputField::ContentType::IntegerNumber;
    field.set_text("");
    field.activate();
    driver.type("-12a-3");
    // The letter is dropped and so is the second minus, which is valid only at the start.
    EXPECT_EQ(field.text(), "-123");
    field.content_type = InputField::ContentType::Pin;
    field.set_text("1234");
    // The label shows one asterisk for each character of the pin.
    EXPECT_EQ(text.text(), "****");
}

TEST_F(Widgets, ArrowKeysNavigateBetweenButtonsAndSubmitClicks) {
    std::vector<Button*> grid;
    std::string pressed;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const std::string name = "B" + std::to_string(row) + std::to_string(col);
            // Columns lie 300 apart and rows 400, with row 1 below row 0. The button at a row and
            // column is grid[row * 3 + col].
            Object& o = panel(name, {float(col) * 300 - 300, float(-row) * 400}, {200, 100});
            auto& b = o.add_component<Button>();
            b.on_click.add([&pressed, name] { pressed = name; });
            grid.push_back(&b);
        }
    ui.events().set_default_selected(ui.node(grid[0]->object()));
    driver.key(Key::Right);  // selects the default first
    EXPECT_TRUE(grid[0]->is_selected());
    driver.key(Key::Right);
    driver.key(Key::Right);
    driver.key(Key::Right);  // nothing further right: stays
    driver.key(Key::Down);
    // The keys went from B00 to B01 and B02, stayed there once, then moved down to B12, which is
    // index 5.
    EXPECT_TRUE(grid[5]->is_selected());
    driver.key(Key::Return);
    EXPECT_EQ(pressed, "B12");
    // A disabled button is skipped.
    grid[4]->set_interactable(false);
    driver.key(Key::Left);
    // Left from B12 passes over the disabled B11 and reaches B10.
    EXPECT_TRUE(grid[3]->is_selected());
}

TEST_F(Widgets, GridLayoutFillsRowsFromTheTopLeft) {
    // Three cells of 100 and two gaps of 20 make exactly 340, so the fourth child starts a new
    // row.
    Object& g = node("Grid", {0, 0}, {340, 400});
    auto& grid = g.add_component<GridLayoutGroup>();
    grid.cell_size = {100, 50};
    grid.spacing = {20, 10};
    for (int i = 0; i < 5; ++i) node("C" + std::to_string(i), {0, 0}, {10, 10}, &g);
    ui.update_layout();
    // The rect is relative to the child's pivot, so adding the local position gives the corner in
    // the grid's own space.
    auto top_left = [&](int i) {
        const Rect r = rt(*driver.find("Canvas/Grid/C" + std::to_string(i))).rect();
        const Vector3 p = rt(*driver.find("Canvas/Grid/C" + std::to_string(i))).local_position();
        return Vector2(p.x + r.x, p.y + r.y + r.height);
    };
    // The grid's rect spans x -170..170, y -200..200 around its pivot.
    EXPECT_EQ(top_left(0), Vector2(-170, 200));
    // Each column is 120 further right, so the third starts at -170 + 240 = 70; each row is 60
    // lower, which gives 140 for the next check.
    EXPECT_EQ(top_left(2), Vector2(70, 200));
    EXPECT_EQ(top_left(3), Vector2(-170, 140));
    // The cell size replaces the 10 x 10 the children were created with.
    EXPECT_EQ(rt(*driver.find("Canvas/Grid/C4")).rect().size(), Vector2(100, 50));
}

TEST_F(Widgets, FillAmountAndGreyChangeWhatIsDrawn) {
    Object& o = panel("Bar", {0, 0}, {200, 20});
    auto& img = *o.get_component<Image>();
    img.set_type(ImageType::Filled);
    img.set_fill_method(FillMethod::Horizontal);
    img.set_fill_amount(0.5f);
    ui.draw(nullptr);
    const auto& v = img.mesh().vertices();
    ASSERT_EQ(v.size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad, so their distance in x is the drawn
    // width: half of 200.
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 100);
    img.set_grey(true);
    ASSERT_NE(img.material(), nullptr);
    EXPECT_EQ(img.material()->shader()->name(), "UI/Default-Grey");
    img.set_grey(false);
    // Null stands for the default material, so turning grey off must clear the one it set.
    EXPECT_EQ(img.material(), nullptr);
}

TEST_F(Widgets, DriverReadsTextsAndDumpsTheTree) {
    Object& label = node("Title", {0, 300}, {800, 100});
    label.add_component<Text>().set_text("Score 得分");
    EXPECT_EQ(driver.text("Canvas/Title"), "Score 得分");
    const std::string tree = driver.dump();
    EXPECT_NE(tree.find("Canvas"), std::string::npos);
    // The centre is (960, 840), so the left edge is 960 - 400 = 560 and the bottom 840 - 50 = 790.
    // The two leading spaces are the indent of a child of the canvas.
    EXPECT_NE(tree.find("  Title [560,790 800x100] \"Score 得分\""), std::string::npos) << tree;
    EXPECT_THROW(driver.text("Canvas/Nothing"), DriverError);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(Widgets, NestedCanvasWithHigherSortOrderDrawsAndTakesHitsOnTop) {
    // The layer comes first in the tree but sorts above the panel drawn after it.
    Object& layer = node("TopLayer", {0, 0}, {600, 600});
    auto& c = layer.add_component<Canvas>();
    // The sort order set next counts for a nested canvas only with this on.
    c.set_override_sorting(true);
    c.set_sort_order(10);
    Object& popup = panel("Popup", {0, 0}, {300, 300}, &layer);
    Object& later = panel("Later", {0, 0}, {800, 800});
    EXPECT_EQ(ui.hit_object({960, 540}), &popup);
    const auto order = ui.draw_order();
    // Only nodes with a graphic are listed, from back to front, so the layer itself is missing.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(&order.front().graphic->object(), &later);
    EXPECT_EQ(&order.back().graphic->object(), &popup);
    EXPECT_EQ(order.back().sort_order, 10);
    c.set_sort_order(-1);
    // Below the root canvas's order the popup falls behind the larger panel, and hits follow the
    // drawing order.
    EXPECT_EQ(ui.hit_object({960, 540}), &later);
}

TEST_F(Widgets, AlphaGroupsMultiplyIntoTheDrawnColour) {
    Object& outer = node("Outer", {0, 0}, {400, 400});
    outer.add_component<CanvasGroup>().alpha = 0.5f;
    Object& inner = panel("Inner", {0, 0}, {200, 200}, &outer);
    inner.add_component<CanvasGroup>().alpha = 0.5f;
    const auto order = ui.draw_order();
    ASSERT_EQ(order.size(), 1u);
    // The alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(order[0].alpha, 0.25f);
    EXPECT_TRUE(driver.visible("Canvas/Outer/Inner"));
    outer.get_component<CanvasGroup>()->alpha = 0;
    // One zero on the way up hides the node, whatever its own group says.
    EXPECT_FALSE(driver.visible("Canvas/Outer/Inner"));
}

}  // namespace
}  // namespace engine::ui
