/*
 * Builds a tree of UI objects under a new canvas from a JSON description. build() expands repeats
 * and build_one() makes one object, calling build() again for its children, so the recursion
 * follows the nesting of the JSON. Helpers turn JSON values into engine types and throw on a
 * malformed one; the exception ends the whole build, and build_stand_in_ui() logs it, destroys the
 * canvas and returns null. A missing sprite is only logged, and the build goes on.
 */
#include "engine/ui/stand_in_ui.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

using nlohmann::json;

Vector2 vec2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

// Takes a hex string or an array of three or four numbers, with alpha 1 when the fourth is absent.
// A string that does not parse falls through to the throw.
Color colour(const json& j) {
    if (j.is_string())
        if (auto c = Color::from_hex(j.get<std::string>())) return *c;
    if (j.is_array()) return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f};
    throw std::runtime_error("bad colour " + j.dump());
}

TextAnchor anchor(const std::string& name) {
    // A name's position is cast to TextAnchor, so this order must match the enum.
    static const char* names[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == names[i]) return TextAnchor(i);
    throw std::runtime_error("bad alignment " + name);
}

SpritePtr sprite(const std::string& path) {
    // Only the first slash divides, so "hud/icons/star" looks for "icons/star" in the atlas "hud".
    const auto slash = path.find('/');
    if (slash == std::string::npos) throw std::runtime_error("sprite paths are <atlas>/<sprite>: " + path);
    auto atlas = SpriteAtlas::find(path.substr(0, slash));
    SpritePtr s = atlas ? atlas->sprite(path.substr(slash + 1)) : nullptr;
    if (!s) log::error("[UI] no sprite " + path);
    return s;
}

std::string replace_index(std::string text, int index) {
    // Replaces every mark: "Slot {i}" with index 2 becomes "Slot 2". The digits put in never form
    // a new mark, so the loop ends.
    for (auto at = text.find("{i}"); at != std::string::npos; at = text.find("{i}")) text.replace(at, 3, std::to_string(index));
    return text;
}

// Declared ahead because build() and build_one() call each other.
void build(World& world, const json& n, Transform& parent, int index);

// The order matters: rectangle, graphics and layout first, then the children, and last the
// controls, which look among the finished children for their parts. index is the number of the
// nearest repeated node, put into texts.
void build_one(World& world, const json& n, Transform& parent, const std::string& name, int index) {
    Object& o = world.create_object_with_transform<RectTransform>(name, &parent);
    RectTransform& rt = *rect_transform_of(o);
    // Keys the node leaves out keep the defaults of RectLayout.
    RectLayout l;
    if (n.contains("anchors")) {
        l.anchor_min = vec2(n["anchors"].at(0));
        l.anchor_max = vec2(n["anchors"].at(1));
    }
    if (n.contains("pivot")) l.pivot = vec2(n["pivot"]);
    if (n.contains("pos")) l.anchored_position = vec2(n["pos"]);
    if (n.contains("size")) l.size_delta = vec2(n["size"]);
    // Stretching overrides any anchors given above, and with no "size" key the size delta is zero.
    if (n.value("stretch", false)) {
        l.anchor_min = {0, 0};
        l.anchor_max = {1, 1};
        l.size_delta = n.contains("size") ? vec2(n["size"]) : Vector2();
    }
    rt.set_layout(l);

    Graphic* graphic = nullptr;
    if (n.contains("image")) {
        const json& im = n["image"];
        auto& image = o.add_component<Image>();
        if (im.contains("sprite")) image.set_sprite(sprite(im["sprite"].get<std::string>()));
        const std::string type = im.value("type", "simple");
        // An unknown type name is drawn as a simple image rather than refused.
        image.set_type(type == "sliced" ? ImageType::Sliced : type == "filled" ? ImageType::Filled : ImageType::Simple);
        if (type == "filled") image.set_fill_method(FillMethod::Horizontal);
        if (im.contains("fill")) image.set_fill_amount(im["fill"].get<float>());
        if (im.contains("color")) image.set_color(colour(im["color"]));
        image.set_raycast_target(im.value("raycast", true));
        image.set_grey(im.value("grey", false));
        graphic = &image;
    }
    if (n.contains("text")) {
        const json& tx = n["text"];
        auto& text = o.add_component<Text>();
        text.set_text(replace_index(tx.value("value", ""), index));
        text.set_font_size(tx.value("size", 28.0f));
        if (tx.contains("color")) text.set_color(colour(tx["color"]));
        text.set_alignment(anchor(tx.value("align", "UpperLeft")));
        text.set_wrap(tx.value("wrap", true));
        text.set_best_fit(tx.value("best_fit", false));
        text.set_min_size(tx.value("min_size", 10.0f));
        // Texts ignore the pointer unless asked, while images take it by default, so a label does
        // not by itself get in the way of the button under it.
        text.set_raycast_target(tx.value("raycast", false));
        if (!graphic) graphic = &text;
    }
    if (n.contains("group")) o.add_component<CanvasGroup>().alpha = n["group"].value("alpha", 1.0f);
    if (n.value("mask", false)) o.add_component<RectMask>();
    if (n.contains("layout")) {
        const json& ly = n["layout"];
        const std::string kind = ly.value("kind", "vertical");
        LayoutGroup* group = nullptr;
        if (kind == "grid") {
            auto& g = o.add_component<GridLayoutGroup>();
            if (ly.contains("cell")) g.cell_size = vec2(ly["cell"]);
            const float s = ly.value("spacing", 0.0f);
            // One number spaces both the columns and the rows.
            g.spacing = {s, s};
            group = &g;
        } else {
            // The cast gives both branches of the conditional the same reference type. Any kind
            // other than "grid" or "horizontal" becomes a vertical group.
            LineLayoutGroup& g = kind == "horizontal" ? static_cast<LineLayoutGroup&>(o.add_component<HorizontalLayoutGroup>())
                                                      : o.add_component<VerticalLayoutGroup>();
            g.spacing = ly.value("spacing", 0.0f);
            // The group sizes its children across its line only: widths in a vertical group,
            // heights in a horizontal one.
            g.control_child_width = kind != "horizontal";
            g.control_child_height = kind == "horizontal";
            group = &g;
        }
        if (ly.contains("padding")) {
            const json& p = ly["padding"];
            group->padding = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()};
        }
    }
    if (n.contains("fit")) {
        const std::string fit = n["fit"].get<std::string>();
        auto& f = o.add_component<ContentSizeFitter>();
        if (fit == "vertical" || fit == "both") f.vertical = ContentSizeFitter::Fit::PreferredSize;
        if (fit == "horizontal" || fit == "both") f.horizontal = ContentSizeFitter::Fit::PreferredSize;
    }
    // Children get this node's index, so a text deep inside a repeated node still shows that
    // copy's number. They must exist before the controls below are set up, or first_child() would
    // find nothing.
    for (const json& c : n.value("children", json::array())) build(world, c, o.transform(), index);

    // Gives null for a node without children, so a control's part is then left unset.
    auto first_child = [&]() -> RectTransform* {
        return o.transform().child_count() ? dynamic_cast<RectTransform*>(&o.transform().child(0)) : nullptr;
    };
    if (n.contains("button")) o.add_component<Button>();
    if (n.contains("toggle")) {
        auto& t = o.add_component<Toggle>();
        // The toggle's mark is the graphic on the first child, so the order of the children in the
        // JSON matters here, as it does for the slider's fill and the scroll view's content.
        if (RectTransform* mark = first_child()) t.graphic = Handle<Graphic>(mark->object().get_component<Graphic>());
        t.set_is_on(n["toggle"].value("on", false), false);
    }
    if (n.contains("slider")) {
        const json& sl = n["slider"];
        auto& s = o.add_component<Slider>();
        s.fill_rect = Handle<RectTransform>(first_child());
        // The range goes in before the value, which is clamped to it: with a maximum of 10, a
        // value of 5 set first would be cut to 1 by the default range of 0..1.
        s.set_range(sl.value("min", 0.0f), sl.value("max", 1.0f));
        s.set_value(sl.value("value", 0.0f), false);
    }
    if (n.contains("input")) {
        const json& in = n["input"];
        auto& f = o.add_component<InputField>();
        f.character_limit = in.value("limit", 0);
        // Looks at direct children only. The text on a child named "Placeholder" becomes the hint;
        // of the others the first is the text being edited, and later ones are passed over.
        for (Transform* c : o.transform().children()) {
            auto* text = c->object().get_component<Text>();
            if (!text) continue;
            if (c->object().name() == "Placeholder") f.placeholder = Handle<Graphic>(text);
            else if (!f.text_component) f.text_component = Handle<Text>(text);
        }
    }
    if (n.contains("scroll")) {
        auto& s = o.add_component<ScrollRect>();
        s.content = Handle<RectTransform>(first_child());
        // Sideways scrolling is off unless asked for, unlike the component's own default. The
        // viewport stays unset, so the view's own rectangle serves.
        s.horizontal = n["scroll"].value("horizontal", false);
        s.vertical = n["scroll"].value("vertical", true);
    }
}

void build(World& world, const json& n, Transform& parent, int index) {
    const std::string name = n.at("name").get<std::string>();
    const int repeat = n.value("repeat", 0);
    // Without a repeat the name gets no number and the index from above is passed on. With
    // "repeat": 3, a node "Slot" becomes Slot0, Slot1 and Slot2 with indices 0 to 2, which replace
    // the outer index within each copy.
    if (repeat <= 0) return build_one(world, n, parent, name, index);
    for (int i = 0; i < repeat; ++i) build_one(world, n, parent, name + std::to_string(i), i);
}

}  // namespace

Object* build_stand_in_ui(World& world, std::string_view text) {
    // Declared outside the try so that the handler can destroy the root when a later node throws.
    Object* canvas = nullptr;
    try {
        const json doc = json::parse(text);
        UISystem::of(world);
        canvas = &world.create_object_with_transform<RectTransform>(doc.value("name", "Canvas"));
        auto& c = canvas->add_component<Canvas>();
        c.set_sort_order(doc.value("sort_order", 0));
        // Top-level nodes start with index 0, which is what {i} shows outside any repeat.
        for (const json& n : doc.value("nodes", json::array())) build(world, n, canvas->transform(), 0);
        return canvas;
    } catch (const std::exception& e) {
        log::error(std::string("[UI] bad UI description: ") + e.what());
        if (canvas) canvas->destroy();
        return nullptr;
    }
}

Object* load_stand_in_ui(World& world, const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        log::error("[UI] cannot read " + path.string());
        return nullptr;
    }
    std::ostringstream s;
    // An empty file gives an empty string, which fails to parse and is then logged as a bad
    // description, with null returned.
    s << in.rdbuf();
    return build_stand_in_ui(world, s.str());
}

}  // namespace engine::ui
