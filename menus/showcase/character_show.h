#pragma once
// The showcases: each owns a camera (drawing into a texture that a UI image
// shows, see CharacterStateShow) and a mount point under which it places the
// model it shows. Models handed to a showcase belong to their caller; the
// showcase only mounts and places them. Positions are in the camera's or the
// mount's parent space, units of the 3-D world; angles in degrees.
#include <functional>
#include <optional>

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "menus/showcase/showcase_types.h"

namespace UI {

// The camera handling the four showcases share.
class ShowcaseCamera : public engine::Component {
public:
    void OpenCamera();
    void CloseCamera();
    // Camera local position := iniPos.
    void IniCameraPos();
    void SetCameraPos(float x, float y, float z);
    void ChangeCameraPosition(float x, float y, float z) { SetCameraPos(x, y, z); }
    void ChangeCameraRotation(float x, float y, float z);
    virtual engine::Camera* ShowCamera() const = 0;

    // The camera's home position (local to its parent).
    engine::Vector3 iniPos;
};

class CharacterShow : public ShowcaseCamera {
public:
    CharacterShow() { iniPos = {0, 2, -14}; }
    engine::Handle<engine::Camera> characterCamera;
    engine::Handle<engine::Transform> characterPos;
    engine::Handle<engine::Object> showGo;

    engine::Camera* ShowCamera() const override { return characterCamera.get(); }
    // Opens the camera and mounts the model at zero local position.
    void ShowHero(engine::Object& go);
    // Mounts the model at zero local position.
    void AddShowHero(engine::Object& go);
    // Deactivates the shown model and moves it under this component's parent.
    void HideHero();
    // Adds `angle` degrees to the mount's turn about the vertical axis.
    void RotateHero(float angle);

    static void describe(engine::TypeBuilder<CharacterShow>& t) {
        t.field("characterCamera", &CharacterShow::characterCamera)
            .field("characterPos", &CharacterShow::characterPos);
    }
};

class PortraitShow : public ShowcaseCamera {
public:
    PortraitShow() { iniPos = {0, 2.2f, 14}; }
    engine::Handle<engine::Camera> portraitCamera;
    engine::Handle<engine::Transform> portraitPos;

    engine::Camera* ShowCamera() const override { return portraitCamera.get(); }
    // The mount's world rotation angles.
    void SetPortraitAngle(float x, float y, float z);

    static void describe(engine::TypeBuilder<PortraitShow>& t) {
        t.field("portraitCamera", &PortraitShow::portraitCamera)
            .field("portraitPos", &PortraitShow::portraitPos);
    }
};

class WeaponShow : public ShowcaseCamera {
public:
    WeaponShow() { iniPos = {0, 0.12f, -3}; }
    engine::Handle<engine::Camera> weaponCamera;
    engine::Handle<engine::Transform> weaponPos;
    engine::Handle<engine::Object> showGo;

    engine::Camera* ShowCamera() const override { return weaponCamera.get(); }
    // Opens the camera and mounts the model with zero local position and rotation.
    void Show(engine::Object& go);

    static void describe(engine::TypeBuilder<WeaponShow>& t) {
        t.field("weaponCamera", &WeaponShow::weaponCamera)
            .field("weaponPos", &WeaponShow::weaponPos);
    }
};

// The shop's preview.
class MainWeaponShow : public ShowcaseCamera {
public:
    MainWeaponShow() { iniPos = {0, 0.12f, -3}; }
    engine::Handle<engine::Camera> weaponCamera;
    engine::Handle<engine::Transform> weaponPos;
    engine::Handle<engine::Object> showGo;

    // The shop board's current tab while the board exists (set by the board).
    static inline std::function<std::optional<WeaponType>()> ShopTab;

    engine::Camera* ShowCamera() const override { return weaponCamera.get(); }
    // Opens the camera and mounts the model keeping its world position; while
    // the shop exists the model's local position follows the shop's tab (a
    // hero whose name begins with "drake" is shrunk to 0.95); the local
    // rotation becomes zero.
    void Show(engine::Object& go);
    // The model's local position for a shop tab.
    static engine::Vector3 TabPosition(WeaponType tab);

    static void describe(engine::TypeBuilder<MainWeaponShow>& t) {
        t.field("weaponCamera", &MainWeaponShow::weaponCamera)
            .field("weaponPos", &MainWeaponShow::weaponPos);
    }
};

}  // namespace UI
