#pragma once
// A one-line (or multi-line) text field: focused by a click, selection or
// submit; takes typed text through the UI's text input, with a caret, a
// character limit and content types that filter what may be typed.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace engine::ui {

class InputField : public Selectable, public TextInputTarget {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };

    Handle<Text> text_component;  // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty
    int character_limit = 0;      // code points; 0 unlimited
    ContentType content_type = ContentType::Standard;
    bool multi_line = false;
    float caret_blink_rate = 0.85f;  // blinks per second
    float caret_width = 2;
    Event<void(const std::string&)> on_value_changed;
    Event<void(const std::string&)> on_end_edit;
    Event<void(const std::string&)> on_submit;

    const std::string& text() const { return text_; }
    // Sets the text as typed text would be: filtered and cut to the limit.
    void set_text(std::string_view text, bool notify = true);
    void set_text_without_notify(std::string text) { set_text(text, false); }
    bool is_focused() const { return focused_; }
    void activate();                               // takes the text focus
    void deactivate();                             // ends editing (on_end_edit)
    int caret_position() const { return caret_; }  // code points
    void set_caret_position(int index);
    // Whether a code point may be inserted at `index` of the current text.
    bool accepts(char32_t c, int index) const;

    void on_text_input(std::string_view utf8) override;
    bool on_edit_key(Key key) override;
    bool handles(EventKind kind) const override;
    void on_event(EventKind kind, PointerEventData& data) override;
    static void describe(TypeBuilder<InputField>& t);

protected:
    void on_enable() override;
    void on_disable() override;
    void on_update() override;

private:
    void show();
    void changed(bool notify);
    Image* caret();
    int caret_from_point(Vector2 screen) const;

    std::u32string text_utf32_;
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    Handle<Image> caret_image_;
};

}  // namespace engine::ui
