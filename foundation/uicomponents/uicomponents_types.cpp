/*
 * Makes the foundation's UI components known to the engine's type registry, so that templates can
 * name them and fill their fields. RegisterUIComponentTypes adds each component under a string
 * name, and the describe functions bind field names to members. These strings are the contract
 * with the template data: a renamed member can keep its old string, while a changed string no
 * longer matches existing data.
 */
#include "foundation/uicomponents/uicomponents_types.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/ui_types.h"
#include "foundation/uicomponents/image_sprite_reassign.h"
#include "foundation/uicomponents/mesh_effects.h"
#include "foundation/uicomponents/pot_sprite.h"
#include "foundation/uicomponents/raw_image_pot.h"
#include "foundation/uicomponents/text_font_reassign.h"
#include "foundation/uicomponents/ugui_grey.h"

namespace KorviPlugin::UI {

void ImageSpriteReassign::describe(engine::TypeBuilder<ImageSpriteReassign>& t) {
    t.field("atlasPath", &ImageSpriteReassign::atlasPath)
        .field("spriteName", &ImageSpriteReassign::spriteName)
        .field("autoResize", &ImageSpriteReassign::autoResize)
        .field("image", &ImageSpriteReassign::image);
}

void TextFontReassign::describe(engine::TypeBuilder<TextFontReassign>& t) {
    t.field("fontPath", &TextFontReassign::fontPath).field("text", &TextFontReassign::text);
}

// The engine's own UI types go in first because the components build on them; RawImagePot, for
// one, names engine::ui::RawImage as its base.
void RegisterUIComponentTypes(engine::TypeRegistry& r) {
    engine::ui::register_ui_types(r);
    r.add_component<ImageSpriteReassign>("ImageSpriteReassign");
    r.add_component<TextFontReassign>("TextFontReassign");
    r.add_component<TextFontFix>("TextFontFix");
    r.add_component<KorviPlugin::PotSprite>("PotSprite");
    r.add_component<RawImagePot>("RawImagePot");
    r.add_component<TestUGUIGrey>("TestUGUIGrey");
    r.add_component<ClipImageByMoveVert>("ClipImageByMoveVert");
    r.add_component<SoulStoneClipEffect>("SoulStoneClipEffect");
}

}  // namespace KorviPlugin::UI

void KorviPlugin::PotSprite::describe(engine::TypeBuilder<PotSprite>& t) {
    t.field("Color", &PotSprite::Color)
        .field("_size", &PotSprite::_size)
        .field("_transparent", &PotSprite::_transparent);
}

// Only the added OriginSize is listed, as the fields of RawImage are left to the base's
// description.
void RawImagePot::describe(engine::TypeBuilder<RawImagePot>& t) {
    t.base<engine::ui::RawImage>().field("OriginSize", &RawImagePot::OriginSize);
}

void ClipImageByMoveVert::describe(engine::TypeBuilder<ClipImageByMoveVert>& t) {
    t.field("LT", &ClipImageByMoveVert::LT)
        .field("LB", &ClipImageByMoveVert::LB)
        .field("RT", &ClipImageByMoveVert::RT)
        .field("RB", &ClipImageByMoveVert::RB);
}
