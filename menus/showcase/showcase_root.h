#pragma once
// The showcase rig behind the menus: the character, portrait, weapon and
// main-weapon showcases with their cameras, mounts, altar and light, made from
// the template "Showcase" when the background root is created. The rig is a
// root object kept across scene loads (a 3-D rig under the scaled interface
// canvas would be flattened by the canvas scale) and stands far from the
// scenes' own content; it is destroyed with the background root.
//
// Also the background root's answer for opening and closing the showcase
// cameras (character, weapon and main weapon together).
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "menus/showcase/altar_show.h"
#include "menus/showcase/character_show.h"
#include "ui/roots/help_root_controller.h"

namespace UI {

class ShowcaseRoot : public engine::Component, public BackgroundRoot::Showcases {
public:
    static ShowcaseRoot* instance() { return instance_.get(); }

    // Template of the rig.
    std::string rigTemplate = "Showcase";

    engine::Handle<CharacterShow> characterShow;
    engine::Handle<PortraitShow> portraitShow;
    engine::Handle<WeaponShow> weaponShow;
    engine::Handle<MainWeaponShow> mainWeaponShow;
    engine::Handle<BK_AltarShow> altarShow;
    engine::Handle<engine::Object> rig;

    // The camera a UI image of that type shows; null without the rig.
    engine::Camera* CameraOf(CameraType type) const;
    // Character, weapon and main-weapon cameras together.
    void SetCameras(bool open) override;

    static void describe(engine::TypeBuilder<ShowcaseRoot>& t) { t.field("rigTemplate", &ShowcaseRoot::rigTemplate); }

protected:
    void on_create() override;
    void on_destroy() override;
    void on_late_update() override;

private:
    static inline engine::Handle<ShowcaseRoot> instance_;
};

}  // namespace UI
