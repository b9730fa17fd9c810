#include "foundation/uicomponents/text_font_reassign.h"

#include "engine/scene/object.h"
#include "foundation/uicomponents/ui_assets.h"

namespace KorviPlugin::UI {

std::function<std::shared_ptr<engine::ui::Font>(const std::string&)> TextFontReassign::onFontReq;

void TextFontReassign::ReAssign() {
    engine::ui::Text* target = text.get();
    if (!target) target = get_component<engine::ui::Text>();
    if (!target) return;
    text = engine::Handle<engine::ui::Text>(target);
    UIAssets& assets = UIAssets::current();
    if (onFontReq) target->set_font(onFontReq(fontPath));
    else target->set_font(assets.load_font ? assets.load_font(fontPath) : nullptr);
}

void TextFontReassign::UpdateFont(const engine::ui::Font& font) {
    engine::ui::Text* target = text.get();
    if (target && target->font().get() == &font) target->font_texture_changed();
}

void TextFontFix::on_create() {
    token_ = engine::ui::Font::texture_rebuilt().add([this](engine::ui::Font& font) {
        for (TextFontReassign* r : object().get_components_in_children<TextFontReassign>()) r->UpdateFont(font);
    });
}

void TextFontFix::on_destroy() { engine::ui::Font::texture_rebuilt().remove(token_); }

}  // namespace KorviPlugin::UI
