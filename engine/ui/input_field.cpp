/*
 * Edits a line or block of text and shows it through a Text component, a placeholder and a caret
 * image. The text is held twice: as code points, which the caret indexes and edits work on, and as
 * UTF-8, which is displayed and passed to listeners. Edits change the code points and then call
 * changed(), which re-encodes, refreshes the display and notifies. Typed input and edit keys act
 * only between activate() and deactivate(), and on_update() places and blinks the caret during
 * that time.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

// Judges one code point against the text as it stands, so callers must insert accepted characters
// one at a time. In a DecimalNumber field holding "1.5" a second '.' is refused, and '-' passes
// only at index 0 when there is none yet.
bool InputField::accepts(char32_t c, int index) const {
    if (c < 0x20 && !(multi_line && c == U'\n')) return false;
    if (c == 0x7F) return false;
    const std::u32string& t = text_utf32_;
    switch (content_type) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::Pin: return is_digit(c);
        case ContentType::IntegerNumber:
            return is_digit(c) || (c == U'-' && index == 0 && t.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            if (is_digit(c)) return true;
            if (c == U'-') return index == 0 && t.find(U'-') == std::u32string::npos;
            return c == U'.' && t.find(U'.') == std::u32string::npos;
        case ContentType::Alphanumeric: return is_digit(c) || is_ascii_letter(c);
        // Everything from 0x80 up is let through, so names may use accented letters and other
        // scripts, but also non-ASCII symbols.
        case ContentType::Name: return c >= 0x80 || is_ascii_letter(c) || c == U' ' || c == U'\'' || c == U'-';
        case ContentType::EmailAddress:
            if (is_digit(c) || is_ascii_letter(c)) return true;
            if (c == U'@') return t.find(U'@') == std::u32string::npos;
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
    }
    return false;
}

// Rebuilds the text from empty, so accepts() sees just the part kept so far. In an IntegerNumber
// field "1-2a3" becomes "123": the '-' is not at index 0 and the letter is dropped.
void InputField::set_text(std::string_view text, bool notify) {
    text_utf32_.clear();
    for (char32_t c : decode_utf8(text)) {
        if (character_limit > 0 && int(text_utf32_.size()) >= character_limit) break;
        if (accepts(c, int(text_utf32_.size()))) text_utf32_.push_back(c);
    }
    // The new text may be shorter than the old one; the caret must stay within 0..size because
    // insertion and erasing use it as an index.
    caret_ = std::min(caret_, int(text_utf32_.size()));
    changed(notify);
}

// Brings the UTF-8 copy and the display up to date after the code points changed. Both are done
// before on_value_changed runs, so a listener reading text() gets the new value. Setting an equal
// text refreshes the display but raises no event.
void InputField::changed(bool notify) {
    const std::string next = encode_utf8(text_utf32_);
    const bool differs = next != text_;
    text_ = next;
    show();
    if (differs && notify) on_value_changed.invoke(text_);
}

void InputField::set_caret_position(int index) {
    caret_ = std::clamp(index, 0, int(text_utf32_.size()));
    show();
}

void InputField::on_text_input(std::string_view utf8) {
    if (!focused_ || !is_interactable()) return;
    bool any = false;
    for (char32_t c : decode_utf8(utf8)) {
        if (character_limit > 0 && int(text_utf32_.size()) >= character_limit) break;
        // A refused character is skipped and the rest still goes in, so pasted text loses only
        // what does not fit the content type.
        if (!accepts(c, caret_)) continue;
        text_utf32_.insert(text_utf32_.begin() + caret_, c);
        ++caret_;
        any = true;
    }
    // One event covers the whole call, however many characters were inserted.
    if (any) changed(true);
}

// Returns true when the key belongs to the field, even if it changes nothing, such as Backspace at
// the start of the text. False means the key was not used.
bool InputField::on_edit_key(Key key) {
    if (!focused_) return false;
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) {
                text_utf32_.erase(std::size_t(caret_ - 1), 1);
                --caret_;
                changed(true);
            }
            return true;
        case Key::Delete:
            if (caret_ < int(text_utf32_.size())) {
                text_utf32_.erase(std::size_t(caret_), 1);
                changed(true);
            }
            return true;
        // Stepping past either end is harmless, as set_caret_position() clamps the index.
        case Key::Left: set_caret_position(caret_ - 1); return true;
        case Key::Right: set_caret_position(caret_ + 1); return true;
        case Key::Home: set_caret_position(0); return true;
        case Key::End: set_caret_position(int(text_utf32_.size())); return true;
        case Key::Return:
        case Key::KeypadEnter:
            if (multi_line) {
                // The line break takes the same path as typed text, so the character limit applies
                // to it too.
                on_text_input("\n");
                return true;
            }
            // Editing ends first, so on_end_edit comes before on_submit, and an on_submit listener
            // may activate the field again.
            deactivate();
            on_submit.invoke(text_);
            return true;
        default: return false;
    }
}

void InputField::activate() {
    if (focused_ || !is_active_and_enabled() || !is_interactable()) return;
    focused_ = true;
    caret_ = int(text_utf32_.size());
    ui().set_text_target(this, this);
    show();
}

// Does nothing unless focused, so Deselect, Submit and disabling can each call it without a second
// on_end_edit. The flag is cleared before anything else is called, which makes a nested call
// return at once.
void InputField::deactivate() {
    if (!focused_) return;
    focused_ = false;
    ui().clear_text_target(this);
    show();
    on_end_edit.invoke(text_);
}

bool InputField::handles(EventKind kind) const {
    return kind == EventKind::PointerClick || kind == EventKind::Submit || kind == EventKind::UpdateSelected ||
           Selectable::handles(kind);
}

// Picks the caret slot nearest to a screen point, or the end of the text when there is no Text or
// no slot.
int InputField::caret_from_point(Vector2 screen) const {
    const Text* t = text_component.get();
    if (!t) return int(text_utf32_.size());
    const Vector2 local = t->rect_transform().world_to_local(screen);
    const TextLayout& l = t->layout();
    int best = int(text_utf32_.size());
    float best_d = 1e30f;
    for (std::size_t i = 0; i < l.carets.size() && i <= text_utf32_.size(); ++i) {
        const auto& c = l.carets[i];
        const float line_y = c.line < int(l.lines.size()) ? l.lines[std::size_t(c.line)].baseline : 0.0f;
        const float d = std::abs(c.x - local.x) + std::abs(line_y - local.y) * 4;
        if (d < best_d) {
            best_d = d;
            best = int(i);
        }
    }
    return best;
}

void InputField::on_event(EventKind kind, PointerEventData& data) {
    switch (kind) {
        case EventKind::PointerClick:
            activate();
            // Must follow activate(), which puts the caret at the end of the text.
            set_caret_position(caret_from_point(data.position));
            return;
        case EventKind::Submit:
            if (focused_) {
                deactivate();
                on_submit.invoke(text_);
            } else {
                activate();
            }
            return;
        case EventKind::Deselect: deactivate(); break;
        case EventKind::Move:
            // While editing, left and right move the caret (the UI sends them as edit keys).
            if (focused_ && (data.move_direction == MoveDirection::Left || data.move_direction == MoveDirection::Right))
                return;
            // Up and down leave the field: editing ends, then Selectable handles the move.
            if (focused_) deactivate();
            break;
        case EventKind::UpdateSelected: return;
        default: break;
    }
    Selectable::on_event(kind, data);
}

void InputField::on_enable() {
    Selectable::on_enable();
    show();
}

void InputField::on_disable() {
    // Editing ends before the base class is disabled, so on_end_edit is raised and the text focus
    // is released.
    deactivate();
    Selectable::on_disable();
}

// Creates the caret image on first need as a child of the text's transform, so it moves with the
// text. Returns null while no text component is set.
Image* InputField::caret() {
    if (Image* c = caret_image_.get()) return c;
    Text* t = text_component.get();
    if (!t) return nullptr;
    Object& o = world().create_object_with_transform<RectTransform>("Caret", &t->object().transform());
    Image& img = o.add_component<Image>();
    img.set_raycast_target(false);
    caret_image_ = Handle<Image>(&img);
    return &img;
}

void InputField::show() {
    Text* t = text_component.get();
    if (!t) return;
    const bool masked = content_type == ContentType::Password || content_type == ContentType::Pin;
    // Masking writes one '*' per code point, not per byte, so caret indices still match the slots
    // of the displayed text.
    t->set_text(masked ? std::string(text_utf32_.size(), '*') : text_);
    if (Graphic* p = placeholder.get()) p->set_enabled(text_utf32_.empty() && !focused_);
    if (Image* c = caret()) c->object().set_active(focused_);
}

void InputField::on_update() {
    if (!focused_) return;
    Text* t = text_component.get();
    Image* c = caret();
    if (!t || !c) return;
    // The caret sits at its character in the text's last layout, blinking.
    t->mesh();
    const TextLayout& l = t->layout();
    const Rect r = t->rect_transform().rect();
    // Fallback when the layout has no slot for the caret: the left edge on a first line whose
    // ascent touches the top of the rectangle.
    float x = r.x, baseline = r.y + r.height - l.ascent;
    if (caret_ < int(l.carets.size())) {
        const auto& cp = l.carets[std::size_t(caret_)];
        x = cp.x;
        if (cp.line < int(l.lines.size())) baseline = l.lines[std::size_t(cp.line)].baseline;
    }
    RectTransform& crt = c->rect_transform();
    RectLayout cl;
    // Anchors and pivot sit at the bottom-left corner, so the position is an offset from that
    // corner of the text's rectangle. With r.x = -100 and a slot at x = -60 the caret goes to 40.
    cl.anchor_min = cl.anchor_max = {0, 0};
    cl.pivot = {0, 0};
    cl.size_delta = {caret_width, l.ascent + l.descent};
    cl.anchored_position = {x - r.x, baseline - l.descent - r.y};
    crt.set_layout(cl);
    c->set_color(t->color());
    // At 0.85 blinks per second a period lasts about 1.18 s, with the caret visible for the first
    // half. A rate of 0 or less keeps it visible.
    const float period = caret_blink_rate > 0 ? 1 / caret_blink_rate : 0;
    const bool on = period <= 0 || std::fmod(world().time().unscaled_time(), period) < period * 0.5f;
    // Blinking toggles the component, while show() toggles the whole object by focus; the caret is
    // seen only when both are on.
    c->set_enabled(on);
}

}  // namespace engine::ui
