#include "foundation/uicomponents/image_sprite_reassign.h"

#include "engine/scene/object.h"
#include "foundation/uicomponents/ui_assets.h"

namespace KorviPlugin::UI {

void ImageSpriteReassign::ReAssign() {
    engine::ui::Image* target = image.get();
    if (!target) target = get_component<engine::ui::Image>();
    if (!target) return;
    image = engine::Handle<engine::ui::Image>(target);
    engine::ui::SpritePtr sprite;
    UIAssets& assets = UIAssets::current();
    if (atlasPath.empty()) {
        sprite = assets.load_sprite ? assets.load_sprite(spriteName) : nullptr;
    } else if (auto atlas = assets.load_atlas ? assets.load_atlas(atlasPath) : nullptr) {
        sprite = atlas->GetSprite(spriteName);
    }
    target->set_sprite(sprite);
    if (autoResize) target->set_native_size();
}

}  // namespace KorviPlugin::UI
