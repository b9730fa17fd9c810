/*
 * Places models under mounts and controls the cameras that film them. The shared camera methods
 * reach the camera through the virtual ShowCamera, so a showcase supplies only its own handle, and
 * a missing camera makes them do nothing. Showing a model opens the camera, records the model in
 * showGo, where CharacterShow::HideHero finds it later, and then mounts it.
 */
#include "menus/showcase/character_show.h"

#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace UI {
namespace {

// Activates the model even when there is no mount. CharacterShow passes false for zeroRotation, so
// its models keep their local rotation; WeaponShow passes true.
void Mount(engine::Object& go, engine::Transform* mount, bool zeroRotation) {
    go.set_active(true);
    if (!mount) return;
    go.transform().set_parent(mount, false);
    go.transform().set_local_position({0, 0, 0});
    if (zeroRotation) go.transform().set_local_rotation(engine::Quaternion::identity());
}

}  // namespace

void ShowcaseCamera::OpenCamera() {
    if (engine::Camera* camera = ShowCamera()) camera->object().set_active(true);
}

void ShowcaseCamera::CloseCamera() {
    if (engine::Camera* camera = ShowCamera()) camera->object().set_active(false);
}

void ShowcaseCamera::IniCameraPos() { SetCameraPos(iniPos.x, iniPos.y, iniPos.z); }

void ShowcaseCamera::SetCameraPos(float x, float y, float z) {
    if (engine::Camera* camera = ShowCamera()) camera->transform().set_local_position({x, y, z});
}

void ShowcaseCamera::ChangeCameraRotation(float x, float y, float z) {
    if (engine::Camera* camera = ShowCamera()) camera->transform().set_local_euler_angles({x, y, z});
}

void CharacterShow::ShowHero(engine::Object& go) {
    OpenCamera();
    showGo = &go;
    Mount(go, characterPos.get(), false);
}

void CharacterShow::AddShowHero(engine::Object& go) {
    if (engine::Transform* mount = characterPos.get()) {
        go.transform().set_parent(mount, false);
        go.transform().set_local_position({0, 0, 0});
    }
}

void CharacterShow::HideHero() {
    engine::Object* go = showGo.get();
    if (!go) return;
    go->set_active(false);
    // Off the mount, the hidden model is no longer turned by RotateHero.
    go->transform().set_parent(transform().parent(), false);
}

// Turns the mount, not the model, so everything mounted turns together and the turn carries over
// to the next model shown.
void CharacterShow::RotateHero(float angle) {
    engine::Transform* mount = characterPos.get();
    if (!mount) return;
    engine::Vector3 e = mount->local_euler_angles();
    e.y += angle;
    mount->set_local_euler_angles(e);
}

void PortraitShow::SetPortraitAngle(float x, float y, float z) {
    if (engine::Transform* mount = portraitPos.get()) mount->set_euler_angles({x, y, z});
}

void WeaponShow::Show(engine::Object& go) {
    OpenCamera();
    showGo = &go;
    Mount(go, weaponPos.get(), true);
}

engine::Vector3 MainWeaponShow::TabPosition(WeaponType tab) {
    switch (tab) {
        case WeaponType::MainWeapon: return {-0.5f, 0, -5};
        case WeaponType::SecondaryWeapans: return {-0.7f, 0, 0.7f};
        case WeaponType::Implement: return {-0.9f, 0, -5};
        case WeaponType::Hero: return {-3, -1.8f, -12};
    }
    // Reached only by a value outside the four tabs, which gets the zero position.
    return {};
}

void MainWeaponShow::Show(engine::Object& go) {
    OpenCamera();
    showGo = &go;
    go.set_active(true);
    if (engine::Transform* mount = weaponPos.get()) go.transform().set_parent(mount, true);
    // With no hook set, or a hook that returns no tab, the model stays where it stood in the world
    // and only its rotation is reset.
    if (const std::optional<WeaponType> tab = ShopTab ? ShopTab() : std::nullopt) {
        go.transform().set_local_position(TabPosition(*tab));
        if (*tab == WeaponType::Hero && std::string_view(go.name()).starts_with("drake"))
            go.transform().set_local_scale({0.95f, 0.95f, 0.95f});
    }
    go.transform().set_local_rotation(engine::Quaternion::identity());
}

}  // namespace UI
