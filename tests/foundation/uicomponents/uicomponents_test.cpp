/*
 * Exercises the UI helper components in a real World with a UISystem: atlas lookup, sprite and
 * font reassigners, grey materials, sized images and quads, and effects that rewrite an image's
 * vertices. The fixtures supply a canvas and sized objects below it; a test sets a component's
 * public fields, triggers it by a direct call, a rebuild, an event or a world step, and reads the
 * result back from the engine element beside it. Some of the state is static, such as the font
 * request hook and the grey material, so tests that use it set it up or clear it themselves.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/debuggui/debug_gui.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/uicomponents/atlas.h"
#include "foundation/uicomponents/game_object_extensions.h"
#include "foundation/uicomponents/image_sprite_reassign.h"
#include "foundation/uicomponents/mesh_effects.h"
#include "foundation/uicomponents/pot_sprite.h"
#include "foundation/uicomponents/raw_image_pot.h"
#include "foundation/uicomponents/text_font_reassign.h"
#include "foundation/uicomponents/ugui_grey.h"
#include "foundation/uicomponents/ui_update_util.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The name is all that is filled in; tests compare the shared pointers, so two sprites with the
// same name remain distinguishable.
SpritePtr sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

TEST(Atlas, FirstSpriteOfANameWinsAndMissingOnesAreLogged) {
    Atlas atlas;
    const SpritePtr first = sprite("a"), second = sprite("a"), third = sprite("c");
    // The two arrays are matched by index: "b" at index 1 has no sprite and index 3 repeats "a".
    // That leaves entries for "a" and "c" only, hence the Dics size of 2 below.
    atlas.Sprites = {first, nullptr, third, second};
    atlas.SpriteNames = {"a", "b", "c", "a"};
    LogCapture cap;
    atlas.OnAfterLoad();
    EXPECT_TRUE(cap.contains("null sprite for b"));
    EXPECT_EQ(atlas.GetSprite("a"), first);
    EXPECT_EQ(atlas.GetSprite("b"), nullptr);
    EXPECT_EQ(atlas.GetSprite("c"), third);
    EXPECT_EQ(atlas.Dics.size(), 2u);
}

TEST(Atlas, SpritesWithoutNamesAreReportedNotRead) {
    Atlas atlas;
    atlas.Sprites = {sprite("a"), sprite("b")};
    atlas.SpriteNames = {"a"};
    LogCapture cap;
    atlas.OnAfterLoad();
    // The mismatch is logged, and index 0, which has both a sprite and a name, still resolves.
    EXPECT_TRUE(cap.contains("2 sprites but 1 names"));
    EXPECT_NE(atlas.GetSprite("a"), nullptr);
}

TEST(UIUpdateUtil, ResourcePathBelowTheResourcesFolder) {
    using KorviPlugin::UI::UIUpdateUtil;
    // The result is what follows the Resources folder, and the second argument says whether the
    // extension stays. Only the last extension is cut, so "a.b.png" becomes "a.b", and a path
    // without that folder gives nullopt.
    EXPECT_EQ(UIUpdateUtil::GetResourcePath("content/art/Resources/UI/Btn.png", false), "UI/Btn");
    EXPECT_EQ(UIUpdateUtil::GetResourcePath("content/art/Resources/UI/Btn.png", true), "UI/Btn.png");
    EXPECT_EQ(UIUpdateUtil::GetResourcePath("content/art/Btn.png", false), std::nullopt);
    EXPECT_EQ(UIUpdateUtil::GetResourcePath("/abs/Resources/Icons/a.b.png", false), "Icons/a.b");
    EXPECT_EQ(UIUpdateUtil::GetResourcePath("/abs/Btn.png", true), std::nullopt);
}

class UiComponents : public ::testing::Test {
protected:
    UiComponents() : ui(UISystem::of(world)) {
        canvas = &world.create_object_with_transform<RectTransform>("Canvas");
        canvas->add_component<Canvas>();
        ui.update_layout();
    }
    // Without a parent the object goes directly under the canvas. It is created with a
    // RectTransform, since rect_transform_of has to find one before the size can be set.
    Object& node(const std::string& name, Vector2 size, Object* parent = nullptr) {
        Object& o = world.create_object_with_transform<RectTransform>(name, &(parent ? parent : canvas)->transform());
        rect_transform_of(o)->set_size_delta(size);
        return o;
    }
    // Must stay declared above ui: members are initialised in declaration order, and UISystem::of
    // needs a constructed world.
    World world;
    UISystem& ui;
    Object* canvas = nullptr;
};

TEST_F(UiComponents, ImageSpriteReassignTakesTheAtlasSpriteAndItsSize) {
    Object& o = node("Icon", {10, 10});
    auto& image = o.add_component<ui::Image>();
    auto& r = o.add_component<KorviPlugin::UI::ImageSpriteReassign>();
    r.atlasPath = "Atlas_Game";
    r.spriteName = "Icon_Hero_8001";
    // Makes the rect take the sprite's own size, so the 10 x 10 given to the node turns into 96 x
    // 96.
    r.autoResize = true;
    r.ReAssign();
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name, "Icon_Hero_8001");
    EXPECT_EQ(rect_transform_of(o)->rect().size(), Vector2(96, 96));
    // A name the atlas lacks leaves the image without a sprite.
    r.spriteName = "Icon_Hero_0";
    r.ReAssign();
    EXPECT_EQ(image.sprite(), nullptr);
    // Without an atlas the name is a resource path: "<atlas>/<sprite>".
    r.atlasPath.clear();
    r.spriteName = "Atlas_Menu/Icon_Coin";
    r.ReAssign();
    ASSERT_NE(image.sprite(), nullptr);
    EXPECT_EQ(image.sprite()->name, "Icon_Coin");
}

TEST_F(UiComponents, ReassignersWithoutTheirElementDoNothing) {
    Object& o = node("Empty", {10, 10});
    auto& r = o.add_component<KorviPlugin::UI::ImageSpriteReassign>();
    r.spriteName = "Atlas_Menu/Icon_Coin";
    // The object has neither an Image nor a Text; ReAssign has to return quietly and must not add
    // the missing element.
    r.ReAssign();
    auto& f = o.add_component<KorviPlugin::UI::TextFontReassign>();
    f.ReAssign();
    EXPECT_EQ(o.get_component<ui::Image>(), nullptr);
    EXPECT_EQ(o.get_component<Text>(), nullptr);
}

TEST_F(UiComponents, TextFontFixRefreshesOnlyTextsOfTheRebuiltFont) {
    auto other = Font::load("Other", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    Object& root = node("Root", {400, 100});
    // The component sits on the parent and has to reach the texts below it, as neither A nor B
    // carries one.
    root.add_component<KorviPlugin::UI::TextFontFix>();
    Object& a = node("A", {400, 100}, &root);
    auto& ta = a.add_component<Text>();
    // The hook is consulted while the reassigner is being added, so A's text gets this font and B,
    // added after the hook is cleared, does not. Clearing it is also needed because the hook is
    // static and the lambda refers to a local of this test.
    KorviPlugin::UI::TextFontReassign::onFontReq = [&](const std::string&) { return other; };
    auto& ra = a.add_component<KorviPlugin::UI::TextFontReassign>();
    KorviPlugin::UI::TextFontReassign::onFontReq = nullptr;
    Object& b = node("B", {400, 100}, &root);
    auto& tb = b.add_component<Text>();
    b.add_component<KorviPlugin::UI::TextFontReassign>();
    EXPECT_EQ(ta.font(), other);
    (void)ra;
    // Rebuilding clears the dirty flags first, so a flag found set afterwards can only come from
    // the font event.
    ta.rebuild();
    tb.rebuild();
    Font::texture_rebuilt().invoke(*other);
    EXPECT_TRUE(ta.vertices_dirty());
    EXPECT_FALSE(tb.vertices_dirty());
}

TEST_F(UiComponents, GreyMaterialForButtonsAndGraphics) {
    Object& b = node("Btn", {200, 80});
    b.add_component<ui::Image>();
    auto& button = b.add_component<Button>();
    Object& icon = node("Icon", {40, 40}, &b);
    auto& icon_image = icon.add_component<ui::Image>();
    // Before Init there is no grey material: greying restores the default, IsGrey is false.
    UGUIGrey::UI_Default_Grey_Mat.reset();
    UGUIGrey::SetGreyMaterail(icon_image, true, nullptr);
    EXPECT_FALSE(UGUIGrey::IsGrey(icon_image));
    UGUIGrey::Init();
    ASSERT_NE(UGUIGrey::UI_Default_Grey_Mat, nullptr);
    EXPECT_EQ(UGUIGrey::UI_Default_Grey_Mat->shader()->name(), "UI/Default-Grey");
    // The flag says whether the button is usable, not whether it is grey: false disables it and
    // greys its own image as well as the icon below it, true undoes both.
    UGUIGrey::SetBtnDisableGrey(button, false);
    EXPECT_FALSE(button.interactable());
    EXPECT_TRUE(UGUIGrey::IsGrey(*b.get_component<ui::Image>()));
    EXPECT_TRUE(UGUIGrey::IsGrey(icon_image));
    UGUIGrey::SetBtnDisableGrey(button, true);
    EXPECT_TRUE(button.interactable());
    // Back to normal means no material of its own at all, not a second, ungreyed one.
    EXPECT_EQ(icon_image.material(), nullptr);
    // The debug toggle flips its own graphic.
    auto& toggle = icon.add_component<TestUGUIGrey>();
    toggle.Toggle();
    EXPECT_TRUE(UGUIGrey::IsGrey(icon_image));
    toggle.Toggle();
    EXPECT_FALSE(UGUIGrey::IsGrey(icon_image));
}

TEST_F(UiComponents, TestUGUIGreyDrawsThroughTheDebugGuiWhileEnabled) {
    engine::DebugGui gui(nullptr, nullptr);  // headless: callbacks are kept, never drawn
    // The new GUI makes itself the current one. The toggle component is never handed it, so the
    // GUI has to exist before the component is added.
    ASSERT_EQ(engine::DebugGui::current(), &gui);
    Object& icon = node("Toggle", {10, 10});
    icon.add_component<ui::Image>();
    icon.add_component<TestUGUIGrey>();
    EXPECT_EQ(gui.callback_count(), 1u);
    // The callback follows the active state of the object: it is withdrawn on deactivation and
    // added exactly once on return, so switching does not pile callbacks up.
    icon.set_active(false);
    EXPECT_EQ(gui.callback_count(), 0u);
    icon.set_active(true);
    EXPECT_EQ(gui.callback_count(), 1u);
}

TEST_F(UiComponents, RawImagePotStopsStretchingAndTakesItsOriginSize) {
    Object& o = node("Raw", {0, 0});
    auto& raw = o.add_component<RawImagePot>();
    rect_transform_of(o)->stretch();
    raw.OriginSize = {300, 200};
    // Stretching has pulled the anchors apart, which ties the rect to the parent's size. Bringing
    // them together again is what lets the rect be exactly 300 x 200.
    raw.SetOriginSize();
    const auto& l = rect_transform_of(o)->layout();
    EXPECT_EQ(l.anchor_max, l.anchor_min);
    EXPECT_EQ(rect_transform_of(o)->rect().size(), Vector2(300, 200));
}

TEST_F(UiComponents, GetOrAddComponentAddsOnce) {
    Object& o = world.create_object("Plain");
    auto& a = GetOrAddComponent<ui::Image>(o);
    // Comparing addresses shows that the second call returned the component the first one added.
    EXPECT_EQ(&GetOrAddComponent<ui::Image>(o), &a);
}

TEST_F(UiComponents, PotSpriteCornersShaderAndEveryFrameRebuild) {
    Object& o = world.create_object("Quad");
    auto& pot = o.add_component<KorviPlugin::PotSprite>();
    pot.SetSize({200, 50});
    pot.SetTransparent(true);
    world.step(1.0f / 60);
    ASSERT_NE(pot.mesh, nullptr);
    // Each corner is half the size divided by 100: 200 x 50 gives x of -1 and 1, y of -0.25 and
    // 0.25. The order is bottom-left, top-left, top-right, bottom-right, and the two triangles
    // share the diagonal between corners 0 and 2.
    const std::vector<Vector3> corners{{-1, -0.25f, 0}, {-1, 0.25f, 0}, {1, 0.25f, 0}, {1, -0.25f, 0}};
    EXPECT_EQ(pot.mesh->positions(), corners);
    EXPECT_EQ(pot.triangles, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(pot._material->shader()->name(), "Unlit/Sprite/Transparent");
    // The object was created plain, so the renderer was added by the component.
    EXPECT_NE(o.get_component<MeshRenderer>(), nullptr);
    pot.SetTransparent(false);
    pot.Color = Color(1, 0, 0, 1);
    world.step(1.0f / 60);
    EXPECT_EQ(pot._material->shader()->name(), "Unlit/Sprite/Opaque");
    EXPECT_EQ(pot.mesh->colors().front(), Color(1, 0, 0, 1));
    // The flag stays set: a colour change alone shows in the next frame.
    pot.Color = Color(0, 1, 0, 1);
    world.step(1.0f / 60);
    EXPECT_EQ(pot.mesh->colors().front(), Color(0, 1, 0, 1));
}

class MeshEffects : public UiComponents {
protected:
    // A pivot of (0, 0) puts the bottom-left corner on the local origin, so the image spans 0 to
    // 100 on both axes; another pivot would shift the positions expected below.
    ui::Image& simple(const std::string& name) {
        Object& o = node(name, {100, 100});
        rect_transform_of(o)->set_pivot({0, 0});
        return o.add_component<ui::Image>();
    }
};

TEST_F(MeshEffects, ZeroOffsetsKeepTheQuadButClearUv2AndUv3) {
    ui::Image& img = simple("Img");
    img.rebuild();
    std::vector<UIVertex> before = img.mesh().triangle_stream();
    // The marker 7 makes sure the zeros found later were written by the effect and were not simply
    // there from the start.
    for (auto& v : before) v.uv2 = v.uv3 = {7, 7};
    MeshBuilder m;
    m.set_triangle_stream(before);
    auto& fx = img.object().add_component<ClipImageByMoveVert>();
    fx.modify_mesh(m);
    const auto after = m.triangle_stream();
    ASSERT_EQ(after.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(after[i].position, before[i].position);
        EXPECT_EQ(after[i].uv0, before[i].uv0);
        EXPECT_EQ(after[i].uv2, Vector2::zero());
        EXPECT_EQ(after[i].uv3, Vector2::zero());
    }
}

TEST_F(MeshEffects, MovingTheTopLeftCornerMovesOnlyThatCorner) {
    ui::Image& img = simple("Img");
    auto& fx = img.object().add_component<ClipImageByMoveVert>();
    fx.LT = {10, 0};
    img.rebuild();
    const auto s = img.mesh().triangle_stream();
    ASSERT_EQ(s.size(), 6u);
    // The stream is two triangles: bottom-left, top-left, top-right, then top-right, bottom-right,
    // bottom-left. Top-left occurs once, so LT of (10, 0) changes entry 1 alone, from (0, 100) to
    // (10, 100).
    const Vector3 expect[6] = {{0, 0, 0}, {10, 100, 0}, {100, 100, 0}, {100, 100, 0}, {100, 0, 0}, {0, 0, 0}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[std::size_t(i)].position, expect[i]) << i;
}

TEST_F(MeshEffects, SoulStoneCutsTwoCorners) {
    ui::Image& img = simple("Img");
    img.object().add_component<SoulStoneClipEffect>();
    img.rebuild();
    const auto& v = img.mesh().vertices();
    ASSERT_EQ(v.size(), 8u);
    // A quarter of each side is cut off at the bottom-left and top-right corners. The remaining
    // six-sided shape is drawn as two quads, vertices 0 to 3 and 4 to 7, which share the edge from
    // (75, 100) to (25, 0); those two points are stored twice, giving eight vertices.
    const Vector2 expect[8] = {{0, 25}, {0, 100}, {75, 100}, {25, 0}, {75, 100}, {100, 75}, {100, 0}, {25, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(xy(v[std::size_t(i)].position), expect[i]) << i;
        // Texture coordinates follow the position, 25 of 100 giving 0.25, so the picture is
        // cropped and not squeezed.
        EXPECT_NEAR(v[std::size_t(i)].uv0.x, expect[i].x / 100, 1e-6) << i;
        EXPECT_NEAR(v[std::size_t(i)].uv0.y, expect[i].y / 100, 1e-6) << i;
    }
    EXPECT_EQ(img.mesh().indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(MeshEffects, NonSimpleImagesLogOnEveryRebuildAndKeepTheirMesh) {
    ui::Image& img = simple("Img");
    img.set_sprite([] {
        auto s = std::make_shared<Sprite>();
        s->rect = {0, 0, 40, 40};
        s->border = {10, 10, 10, 10};
        return SpritePtr(s);
    }());
    img.set_type(ImageType::Sliced);
    img.object().add_component<SoulStoneClipEffect>();
    LogCapture cap;
    img.rebuild();
    img.rebuild();
    EXPECT_EQ(cap.count("这个组件只能用在simple的image上"), 2u);
    // The border splits the sliced image into nine quads of four vertices, 9 x 4 = 36, which is
    // the count without any cut.
    EXPECT_EQ(img.mesh().vertex_count(), 36);
    // A disabled effect does nothing at all.
    img.object().get_component<SoulStoneClipEffect>()->set_enabled(false);
    cap.clear();
    img.rebuild();
    EXPECT_EQ(cap.count("simple"), 0u);
}

}  // namespace

#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "foundation/uicomponents/uicomponents_types.h"

namespace {

TEST_F(UiComponents, TemplatesNameTheComponentsAndTheirFields) {
    // Registration comes before the parse, because the template refers to components by type name
    // and resolves them through this registry.
    KorviPlugin::UI::RegisterUIComponentTypes(TypeRegistry::global());
    auto t = Template::parse(R"({"name": "Reward", "components": [
            {"type": "RectTransform", "size_delta": [10, 10]},
            {"type": "Image"},
            {"type": "ImageSpriteReassign", "atlasPath": "Atlas_Menu", "spriteName": "Icon_SurpriseBox_2", "autoResize": true},
            {"type": "ClipImageByMoveVert", "LT": [10, 0]}]})",
                             "reward.template.json", TypeRegistry::global(), world.resources());
    InstantiateOptions options;
    options.parent = &canvas->transform();
    Object& o = world.instantiate(*t, options);
    auto* image = o.get_component<ui::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "Icon_SurpriseBox_2");  // assigned at creation, after the fields
    // The autoResize in the template replaces the 10 x 10 size_delta with the sprite's own size.
    EXPECT_EQ(rect_transform_of(o)->rect().size(), Vector2(128, 128));
    EXPECT_EQ(o.get_component<ClipImageByMoveVert>()->LT, Vector2(10, 0));
}

}  // namespace
