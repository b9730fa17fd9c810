#pragma once
// The material effects of a character's renderers: the selection outline,
// the hurt highlight, the fade alpha, the invincibility material and the
// shadow object. Parameters are set on each renderer's own material
// instance, so a change reaches only this character: floats "_Outline",
// "_Alpha", "_LightMul" and the colour "_OutlineColor".
#include <vector>

#include "battle/characters/character_base.h"
#include "engine/render/material.h"
#include "engine/scene/handle.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace Game {

class CharacterRenderer : public CharacterBase {
public:
    // Set in the template; an empty list counts as no list.
    std::vector<engine::Handle<engine::Renderer>> renderers;
    engine::MaterialPtr NormalMaterial;
    engine::MaterialPtr InvincibleMaterial;
    float HightlightMul = 2;
    float HurtLightTime = 0.2f;  // seconds
    float SelectOutLineWidth = 0.005f;
    bool selected = false;
    bool hurted = false;
    engine::Handle<engine::Transform> Shadow;
    float hurtLightTimer = 0;

    void SetOutLineWidth(float width);
    void SetAplha(float alpha);
    void SetLightMul(float lightMul);
    void OpenOutLine();
    void CloseOutLine();
    void SetSelectedMaterial(bool val);
    void SetNormalMaterial();
    void SetInvincibleMaterial();
    void ShowHurtHightLight(bool val);
    void SetHurt();
    void ShowShadow(bool val);

    static void describe(engine::TypeBuilder<CharacterRenderer>& t);

protected:
    void on_start() override;
    void on_update() override;

private:
    template <class Fn>
    void EachMaterial(Fn&& fn);
    bool shadowLooked_ = false;
};

}  // namespace Game
