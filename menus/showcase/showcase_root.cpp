/*
 * Builds the showcase rig from its template, hands out its cameras by type and keeps its light in
 * step with them. on_create fills the handles that the other methods read; without a rig they stay
 * empty and those methods do nothing or return null. on_late_update looks at the cameras' state
 * each frame, so whoever opens or closes one need not touch the light.
 */
#include "menus/showcase/showcase_root.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace UI {

void ShowcaseRoot::on_create() {
    // Both registrations come before the template is loaded, so the root can be reached even when
    // the rig is not found.
    instance_ = this;
    BackgroundRoot::showcases = this;
    const auto source = world().resources().load<engine::Template>(rigTemplate);
    if (!source) {
        engine::log::error("[UI] showcase rig \"" + rigTemplate + "\" not found");
        return;
    }
    engine::Object& made = world().instantiate(*source);
    made.keep_across_loads();
    rig = &made;
    characterShow = made.get_component_in_children<CharacterShow>(true);
    portraitShow = made.get_component_in_children<PortraitShow>(true);
    weaponShow = made.get_component_in_children<WeaponShow>(true);
    mainWeaponShow = made.get_component_in_children<MainWeaponShow>(true);
    altarShow = made.get_component_in_children<BK_AltarShow>(true);
    // Cameras start closed; showing a model or a preview image opens them.
    SetCameras(false);
    // SetCameras leaves the portrait camera out, so it is closed separately.
    if (PortraitShow* p = portraitShow.get()) p->CloseCamera();
}

void ShowcaseRoot::on_destroy() {
    // Each pointer is cleared only while it still names this root, so a root created later keeps
    // its registration.
    if (BackgroundRoot::showcases == this) BackgroundRoot::showcases = nullptr;
    if (instance_.get() == this) instance_ = nullptr;
    // The rig was kept across loads, so no scene change removes it; it has to be destroyed here.
    if (engine::Object* r = rig.get()) r->destroy();
}

engine::Camera* ShowcaseRoot::CameraOf(CameraType type) const {
    switch (type) {
        case CameraType::characterCamera: return characterShow ? characterShow->ShowCamera() : nullptr;
        case CameraType::weaponCamera: return weaponShow ? weaponShow->ShowCamera() : nullptr;
        case CameraType::mainWeaponCamera: return mainWeaponShow ? mainWeaponShow->ShowCamera() : nullptr;
    }
    return nullptr;
}

void ShowcaseRoot::SetCameras(bool open) {
    // The casts give the list one element type; a null showcase stays null and is skipped.
    for (ShowcaseCamera* show : {static_cast<ShowcaseCamera*>(characterShow.get()),
                                 static_cast<ShowcaseCamera*>(weaponShow.get()),
                                 static_cast<ShowcaseCamera*>(mainWeaponShow.get())})
        if (show) open ? show->OpenCamera() : show->CloseCamera();
}

void ShowcaseRoot::on_late_update() {
    // The render system lights everything by the first active light: the rig's
    // shines only while one of its cameras is open.
    engine::Object* r = rig.get();
    engine::Object* light = r ? r->find("Light") : nullptr;
    if (!light) return;
    // The portrait camera counts here although SetCameras does not handle it, so a portrait alone
    // is also lit.
    bool open = false;
    for (ShowcaseCamera* show : {static_cast<ShowcaseCamera*>(characterShow.get()),
                                 static_cast<ShowcaseCamera*>(portraitShow.get()),
                                 static_cast<ShowcaseCamera*>(weaponShow.get()),
                                 static_cast<ShowcaseCamera*>(mainWeaponShow.get())})
        if (show && show->ShowCamera() && show->ShowCamera()->object().active_self()) open = true;
    if (light->active_self() != open) light->set_active(open);
}

}  // namespace UI
