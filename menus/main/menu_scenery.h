#pragma once
// What dresses the menu scene: the background camera, the title variant, the
// scene's effect root, the hero showcase turned by dragging over the hero,
// and the display placement of sub-weapon models.
#include <string>

#include "engine/math/ray.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"

namespace UI {

// The camera of the menu background: at start its x moves to InitialPosX.
class MenuBackGroundCamera : public engine::Component {
public:
    static MenuBackGroundCamera* instance() { return instance_.get(); }
    float InitialPosX = 109;
    void ShowBlur() {}
    void HideBlur() {}
    static void describe(engine::TypeBuilder<MenuBackGroundCamera>& t) {
        t.field("InitialPosX", &MenuBackGroundCamera::InitialPosX);
    }

protected:
    void on_create() override { instance_ = this; }
    void on_start() override;

private:
    static inline engine::Handle<MenuBackGroundCamera> instance_;
};

// The title variant: the android title on, the ios one off.
class LogoTitle : public engine::Component {
public:
    engine::Handle<engine::Object> androidTitle, iosTitle;
    static void describe(engine::TypeBuilder<LogoTitle>& t) {
        t.field("androidTitle", &LogoTitle::androidTitle).field("iosTitle", &LogoTitle::iosTitle);
    }

protected:
    void on_create() override;
};

// The menu scene's effects, made from the template "MainMenuEff" under this root.
class MenuEffectRoot : public engine::Component {
public:
    static MenuEffectRoot* instance() { return instance_.get(); }
    static constexpr const char* kEffect = "MainMenuEff";

    // A new effect on every call.
    void ShowBirdAndSmoke();
    // The one leaf effect, made on the first call, switched on afterwards.
    void ShowLeaf();
    void HideLeaf();
    engine::Object* leafObject() const { return leaf_.get(); }

protected:
    void on_create() override;

private:
    engine::Object* Make();
    engine::Handle<engine::Object> leaf_;
    static inline engine::Handle<MenuEffectRoot> instance_;
};

// Turns the showcase hero ("SelectHero") about the vertical while the player
// drags over it: half a degree per pixel, smoothed over 0.1 s. The hit test
// casts `ray` against the layer "11_SelectHero"; with rayCamera set, the ray
// follows the pointer through that camera.
class ShowRotate : public engine::Component {
public:
    static constexpr int kSelectHeroLayer = 11;

    engine::Handle<engine::Transform> TargetRotate;
    engine::Vector3 HeroRotation;
    float HeroRotateX = 0;
    float HeroRotateY = 0;
    float currentSpeed = 0;
    bool IsPress = false;
    engine::Ray ray;
    bool ClickSelectHero = false;
    engine::Handle<engine::Camera> rayCamera;

    static void describe(engine::TypeBuilder<ShowRotate>& t) { t.field("rayCamera", &ShowRotate::rayCamera); }

protected:
    void on_start() override;
    void on_update() override;
};

// Puts the player's main-hero weapons in a display hero's hand, the first one
// drawn, as the hero carries them into a level (the menu's and the shop's
// showcase heroes). Nothing for a model without a weapon holder or before the
// client has the player's records.
void ArmDisplayHero(engine::Object& hero);

// The showcase's hero: the display model of the player's main hero (the
// character factory's model, its behaviour switched off) as a child of this
// object, made once the client has the player's records, holding the hero's
// weapons. A different main hero or main weapon (equipped in the shop)
// replaces the model; the model goes with this object.
class MenuHero : public engine::Component {
public:
    // The model shown now (none before the client is ready or without a template).
    engine::Object* Model() const { return model_.get(); }
    // The template names of the hero and of its weapons shown, "hero|weapon,...", "" for none.
    const std::string& Shown() const { return shown_; }

protected:
    void on_update() override;

private:
    engine::Handle<engine::Object> model_;
    std::string shown_;
};

// Where the shop preview and the unlock board place a sub-weapon's model
// (local position and Euler angles), set on the model's template.
class DisplayConfig : public engine::Component {
public:
    engine::Vector3 DisplayPos;
    engine::Vector3 DisplayRot;
    static void describe(engine::TypeBuilder<DisplayConfig>& t) {
        t.field("DisplayPos", &DisplayConfig::DisplayPos).field("DisplayRot", &DisplayConfig::DisplayRot);
    }
};

}  // namespace UI
