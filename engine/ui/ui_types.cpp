/*
 * Binds the names that templates and scenes use to the members, setters and enumeration values of
 * the UI classes. Each describe() fills the TypeBuilder of its own class: a field where the member
 * is written directly, a property where a setter has to run, and base<>() for the class it
 * extends. register_ui_types gives the registry the enumerations first and then the components.
 * The strings belong to the data format: a C++ member can be renamed freely, but a changed string
 * no longer matches data written with the old one.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/world_follower.h"

namespace engine::ui {

// All five values go through setters because rect transforms report their own changes to the
// layout. A plain field write would skip the setter, and UISystem::update_layout could then leave
// the rectangle where it was.
void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    // A rectangle is a transform: references typed as Transform accept it.
    t.base<Transform>()
        .property("anchor_min", &RectTransform::set_anchor_min)
        .property("anchor_max", &RectTransform::set_anchor_max)
        .property("pivot", &RectTransform::set_pivot)
        .property("anchored_position", &RectTransform::set_anchored_position)
        .property("size_delta", &RectTransform::set_size_delta);
}

// The two fitting values can be plain fields because update_layout fits the root canvases on each
// call and notices another scale by itself. The two sorting values run setters.
void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("reference_resolution", &Canvas::reference_resolution)
        .field("match_width_or_height", &Canvas::match_width_or_height)
        .property("sort_order", &Canvas::set_sort_order)
        .property("override_sorting", &Canvas::set_override_sorting);
}

// No code runs when one of these is assigned; a new value counts from the next time the group is
// read.
void CanvasGroup::describe(TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocks_raycasts", &CanvasGroup::blocks_raycasts)
        .field("ignore_parent_groups", &CanvasGroup::ignore_parent_groups);
}

// Shared by Image, RawImage and Text, which name Graphic as their base. Graphic itself gets no
// name in register_ui_types, so data can use these two entries only through one of those
// components.
void Graphic::describe(TypeBuilder<Graphic>& t) {
    t.property("color", &Graphic::set_color).property("raycast_target", &Graphic::set_raycast_target);
}

// UISystem::draw rebuilds only changed meshes, so a setting that shapes the mesh needs a setter
// that can mark the change; keep to properties when adding one. The sprite is given as a path, not
// as a reference to an object.
void Image::describe(TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .property("sprite", &Image::set_sprite_path)
        .property("image_type", &Image::set_type)  // "type" names the component
        .property("fill_method", &Image::set_fill_method)
        .property("fill_origin", &Image::set_fill_origin)
        .property("fill_clockwise", &Image::set_fill_clockwise)
        .property("fill_amount", &Image::set_fill_amount)
        .property("fill_center", &Image::set_fill_center)
        .property("preserve_aspect", &Image::set_preserve_aspect)
        .property("grey", &Image::set_grey);
}

// Adds only uv_rect to what Graphic describes; no entry here names a texture, so data cannot
// choose one through this description.
void RawImage::describe(TypeBuilder<RawImage>& t) { t.base<Graphic>().property("uv_rect", &RawImage::set_uv_rect); }

// A text matters to the layout as well as to the mesh, because layout groups measure it. Texts
// report their own changes, which is why no entry here is a plain field.
void Text::describe(TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .property("text", &Text::set_text)
        .property("font_size", &Text::set_font_size)
        .property("alignment", &Text::set_alignment)
        .property("wrap", &Text::set_wrap)
        .property("line_spacing", &Text::set_line_spacing)
        .property("best_fit", &Text::set_best_fit)
        .property("min_size", &Text::set_min_size);
}

// A value nested in Selectable, not a component: data reaches it through the "colors" field, so it
// has a description but is not added by name in register_ui_types.
void Selectable::Colors::describe(TypeBuilder<Colors>& t) {
    t.field("normal", &Colors::normal)
        .field("highlighted", &Colors::highlighted)
        .field("pressed", &Colors::pressed)
        .field("selected", &Colors::selected)
        .field("disabled", &Colors::disabled);
}

// Only interactable runs a setter. "target_graphic" is bound to the member target_, so the name in
// the data and the name in the class differ here.
void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.property("interactable", &Selectable::set_interactable)
        .field("transition", &Selectable::transition)
        .field("colors", &Selectable::colors)
        .field("navigation", &Selectable::navigation)
        .field("select_on_up", &Selectable::select_on_up)
        .field("select_on_down", &Selectable::select_on_down)
        .field("select_on_left", &Selectable::select_on_left)
        .field("select_on_right", &Selectable::select_on_right)
        .field("target_graphic", &Selectable::target_);
}

// Adds nothing of its own, but the base has to be named: it ties a button to the entries of
// Selectable and lets references typed as Selectable accept it.
void Button::describe(TypeBuilder<Button>& t) { t.base<Selectable>(); }

// is_on uses the setter without notification, so that filling in a toggle from data is not
// announced as if the user had switched it.
void Toggle::describe(TypeBuilder<Toggle>& t) {
    t.base<Selectable>()
        .field("graphic", &Toggle::graphic)
        .field("group", &Toggle::group)
        .property("is_on", &Toggle::set_is_on_without_notify);
}

// Membership is set from the other side: each toggle names its group in its own "group" field, and
// the group lists no toggles here.
void ToggleGroup::describe(TypeBuilder<ToggleGroup>& t) { t.field("allow_switch_off", &ToggleGroup::allow_switch_off); }

// The limits and whole_numbers are setters as well, since the current value depends on them and a
// plain write would give the slider no chance to react. The value itself is set without
// notification, as in Toggle.
void Slider::describe(TypeBuilder<Slider>& t) {
    t.base<Selectable>()
        .field("fill_rect", &Slider::fill_rect)
        .field("handle_rect", &Slider::handle_rect)
        .field("direction", &Slider::direction)
        .property("whole_numbers", &Slider::set_whole_numbers)
        .property("min_value", &Slider::set_min_value)
        .property("max_value", &Slider::set_max_value)
        .property("value", &Slider::set_value_without_notify);
}

// Names no base, so unlike a slider or a toggle it has no interactable, colors or navigation
// entries.
void ScrollRect::describe(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movement", &ScrollRect::movement)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("deceleration_rate", &ScrollRect::deceleration_rate)
        .field("scroll_sensitivity", &ScrollRect::scroll_sensitivity);
}

// Only the text runs a setter. character_limit and content_type are plain fields, so changing them
// runs no code on the text that is already there.
void InputField::describe(TypeBuilder<InputField>& t) {
    t.base<Selectable>()
        .field("text_component", &InputField::text_component)
        .field("placeholder", &InputField::placeholder)
        .field("character_limit", &InputField::character_limit)
        .field("content_type", &InputField::content_type)
        .field("multi_line", &InputField::multi_line)
        .field("caret_blink_rate", &InputField::caret_blink_rate)
        .property("text", &InputField::set_text_without_notify);
}

// A value like Selectable::Colors, reached through the "padding" field of LayoutGroup.
void Padding::describe(TypeBuilder<Padding>& t) {
    t.field("left", &Padding::left)
        .field("right", &Padding::right)
        .field("top", &Padding::top)
        .field("bottom", &Padding::bottom);
}

// Plain fields are enough for layout settings: UISystem keeps a list of layout components and
// compares their settings each frame, so a direct write is noticed without a setter.
void LayoutElement::describe(TypeBuilder<LayoutElement>& t) {
    t.field("ignore_layout", &LayoutElement::ignore_layout)
        .field("min_size", &LayoutElement::min_size)
        .field("preferred_size", &LayoutElement::preferred_size)
        .field("flexible_size", &LayoutElement::flexible_size);
}

// The common part of the line and grid groups. Only the concrete groups are registered by name.
void LayoutGroup::describe(TypeBuilder<LayoutGroup>& t) {
    t.field("padding", &LayoutGroup::padding).field("child_alignment", &LayoutGroup::child_alignment);
}

// Rows and columns share all their entries, so data can turn one into the other by changing
// nothing but the component name.
void LineLayoutGroup::describe(TypeBuilder<LineLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("spacing", &LineLayoutGroup::spacing)
        .field("control_child_width", &LineLayoutGroup::control_child_width)
        .field("control_child_height", &LineLayoutGroup::control_child_height)
        .field("force_expand_width", &LineLayoutGroup::force_expand_width)
        .field("force_expand_height", &LineLayoutGroup::force_expand_height);
}

// The chain has two steps: spacing and the control and expand switches come from LineLayoutGroup,
// padding and child_alignment from LayoutGroup above it.
void HorizontalLayoutGroup::describe(TypeBuilder<HorizontalLayoutGroup>& t) { t.base<LineLayoutGroup>(); }
void VerticalLayoutGroup::describe(TypeBuilder<VerticalLayoutGroup>& t) { t.base<LineLayoutGroup>(); }

// Extends LayoutGroup directly, so its spacing is a separate member from the one in
// LineLayoutGroup although both have the same name in the data.
void GridLayoutGroup::describe(TypeBuilder<GridLayoutGroup>& t) {
    t.base<LayoutGroup>()
        .field("cell_size", &GridLayoutGroup::cell_size)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraint_count", &GridLayoutGroup::constraint_count);
}

// Each axis has its own mode, so the height can follow the content while the width stays
// Unconstrained.
void ContentSizeFitter::describe(TypeBuilder<ContentSizeFitter>& t) {
    t.field("horizontal", &ContentSizeFitter::horizontal).field("vertical", &ContentSizeFitter::vertical);
}

// The private shown_ is left out on purpose of its role: it mirrors the state show() last gave the
// graphics. Loaded from data it could disagree with them, and show() would return early without
// correcting it.
void WorldFollower::describe(TypeBuilder<WorldFollower>& t) {
    t.field("target", &WorldFollower::target)
        .field("world_offset", &WorldFollower::world_offset)
        .field("hide_behind_camera", &WorldFollower::hide_behind_camera);
}

// There is no guard against a second call here; that later calls change nothing rests on the add
// functions of the registry. A new component needs its describe() above and a line in the second
// half of this function.
void register_ui_types(TypeRegistry& r) {
    // The pairs are written out by hand, here and in the tables below. A new enumerator has to be
    // added to its table, or data cannot give it by name.
    r.add_enum<ImageType>(
        "ImageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    r.add_enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                          {"Vertical", FillMethod::Vertical},
                                          {"Radial90", FillMethod::Radial90},
                                          {"Radial180", FillMethod::Radial180},
                                          {"Radial360", FillMethod::Radial360}});
    r.add_enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                          {"UpperCenter", TextAnchor::UpperCenter},
                                          {"UpperRight", TextAnchor::UpperRight},
                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                          {"MiddleRight", TextAnchor::MiddleRight},
                                          {"LowerLeft", TextAnchor::LowerLeft},
                                          {"LowerCenter", TextAnchor::LowerCenter},
                                          {"LowerRight", TextAnchor::LowerRight}});
    // Nested enumerations are registered under a flat name without their class, so a second
    // enumeration called Transition would need another string.
    r.add_enum<Selectable::Transition>("Transition", {{"None", Selectable::Transition::None},
                                                      {"ColorTint", Selectable::Transition::ColorTint},
                                                      {"SpriteSwap", Selectable::Transition::SpriteSwap}});
    r.add_enum<Selectable::Navigation>("Navigation", {{"None", Selectable::Navigation::None},
                                                      {"Automatic", Selectable::Navigation::Automatic},
                                                      {"Explicit", Selectable::Navigation::Explicit}});
    // The registered name is not the C++ one here, nor for MovementType, FitMode and
    // GridConstraint. Search for the string when following a name from the data into the code.
    r.add_enum<Slider::Direction>("SliderDirection", {{"LeftToRight", Slider::Direction::LeftToRight},
                                                      {"RightToLeft", Slider::Direction::RightToLeft},
                                                      {"BottomToTop", Slider::Direction::BottomToTop},
                                                      {"TopToBottom", Slider::Direction::TopToBottom}});
    r.add_enum<ScrollRect::Movement>("MovementType", {{"Unrestricted", ScrollRect::Movement::Unrestricted},
                                                      {"Elastic", ScrollRect::Movement::Elastic},
                                                      {"Clamped", ScrollRect::Movement::Clamped}});
    using CT = InputField::ContentType;
    r.add_enum<CT>("ContentType", {{"Standard", CT::Standard},
                                   {"IntegerNumber", CT::IntegerNumber},
                                   {"DecimalNumber", CT::DecimalNumber},
                                   {"Alphanumeric", CT::Alphanumeric},
                                   {"Name", CT::Name},
                                   {"EmailAddress", CT::EmailAddress},
                                   {"Password", CT::Password},
                                   {"Pin", CT::Pin}});
    r.add_enum<ContentSizeFitter::Fit>("FitMode", {{"Unconstrained", ContentSizeFitter::Fit::Unconstrained},
                                                   {"MinSize", ContentSizeFitter::Fit::MinSize},
                                                   {"PreferredSize", ContentSizeFitter::Fit::PreferredSize}});
    r.add_enum<GridLayoutGroup::Constraint>("GridConstraint",
                                            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});

    r.add_component<RectTransform>("RectTransform");
    r.add_component<Canvas>("Canvas");
    r.add_component<CanvasGroup>("CanvasGroup");
    // The one component in this list without a describe() above, so no settings are described for
    // it here.
    r.add_component<RectMask>("RectMask");
    r.add_component<Image>("Image");
    r.add_component<RawImage>("RawImage");
    r.add_component<Text>("Text");
    r.add_component<Button>("Button");
    r.add_component<Toggle>("Toggle");
    r.add_component<ToggleGroup>("ToggleGroup");
    r.add_component<Slider>("Slider");
    r.add_component<ScrollRect>("ScrollRect");
    r.add_component<InputField>("InputField");
    r.add_component<LayoutElement>("LayoutElement");
    r.add_component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.add_component<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.add_component<GridLayoutGroup>("GridLayoutGroup");
    r.add_component<ContentSizeFitter>("ContentSizeFitter");
    r.add_component<WorldFollower>("WorldFollower");
}

}  // namespace engine::ui
