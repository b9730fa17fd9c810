/*
 * Applies visual effects by writing shader parameters to the materials of the listed renderers
 * through EachMaterial. The hurt highlight is timed: SetHurt switches it on and restarts the
 * timer, and on_update switches it off. The outline has two independent controls, its width for
 * selection and the alpha of its colour for opening and closing.
 */
#include "battle/characters/character_renderer.h"

#include "battle/characters/character_health.h"
#include "engine/base/log.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

// Destroyed renderers and empty material slots are skipped, so callers need no checks of their
// own.
template <class Fn>
void CharacterRenderer::EachMaterial(Fn&& fn) {
    for (const auto& handle : renderers)
        if (engine::Renderer* r = handle.get())
            for (engine::Material* m : r->materials())
                if (m) fn(*m);
}

void CharacterRenderer::SetOutLineWidth(float width) {
    EachMaterial([width](engine::Material& m) { m.set_float("_Outline", width); });
}

void CharacterRenderer::SetAplha(float alpha) {
    EachMaterial([alpha](engine::Material& m) { m.set_float("_Alpha", alpha); });
}

void CharacterRenderer::SetLightMul(float lightMul) {
    EachMaterial([lightMul](engine::Material& m) { m.set_float("_LightMul", lightMul); });
}

void CharacterRenderer::OpenOutLine() {
    EachMaterial([](engine::Material& m) { m.set_color("_OutlineColor", engine::Color{1, 0, 0, 1}); });
}

// Keeps the red and sets only alpha to 0; the width stays as it was.
void CharacterRenderer::CloseOutLine() {
    EachMaterial([](engine::Material& m) { m.set_color("_OutlineColor", engine::Color{1, 0, 0, 0}); });
}

void CharacterRenderer::SetSelectedMaterial(bool val) {
    if (renderers.empty()) return;
    selected = val;
    SetOutLineWidth(val ? SelectOutLineWidth : 0.0f);
}

// Only the first renderer changes its material. SetInvincibleMaterial replaces the same one, so
// this call undoes it.
void CharacterRenderer::SetNormalMaterial() {
    if (!NormalMaterial || renderers.empty()) return;
    if (engine::Renderer* r = renderers.front().get()) r->set_shared_material(NormalMaterial);
}

void CharacterRenderer::SetInvincibleMaterial() {
    if (!InvincibleMaterial || renderers.empty()) return;
    if (engine::Renderer* r = renderers.front().get()) r->set_shared_material(InvincibleMaterial);
}

void CharacterRenderer::ShowHurtHightLight(bool val) {
    if (renderers.empty()) {
        engine::log::warning("[Game] Character " + name() + " no renderers");
        return;
    }
    // A multiplier of 1 is the resting value that ends the highlight.
    SetLightMul(val ? HightlightMul : 1.0f);
}

// A further hit during the highlight restarts the full time instead of adding to it.
void CharacterRenderer::SetHurt() {
    hurted = true;
    hurtLightTimer = 0;
    ShowHurtHightLight(true);
}

// The child is searched for at most once, so a character without one does not repeat the search on
// each call. A handle set beforehand is used as it is.
void CharacterRenderer::ShowShadow(bool val) {
    if (!shadowLooked_ && Shadow.empty()) {
        shadowLooked_ = true;
        if (engine::Object* child = object().find("Shadow")) Shadow = child->transform();
    }
    if (engine::Transform* shadow = Shadow.get()) shadow->object().set_active(val);
}

void CharacterRenderer::on_start() {
    if (characterHealth && characterHealth->RoleType == RoleType::Hero) CloseOutLine();
    if (!renderers.empty()) {
        selected = false;
        SetOutLineWidth(0);
    }
}

void CharacterRenderer::on_update() {
    if (!hurted) return;
    hurtLightTimer += time().delta_time();
    // With HurtLightTime 0.2 and frames of 0.06 s, the highlight ends on the fourth frame, at 0.24
    // s.
    if (hurtLightTimer > HurtLightTime) {
        ShowHurtHightLight(false);
        hurted = false;
        hurtLightTimer = 0;
    }
}

void CharacterRenderer::describe(engine::TypeBuilder<CharacterRenderer>& t) {
    t.base<CharacterBase>()
        .field("renderers", &CharacterRenderer::renderers)
        .field("NormalMaterial", &CharacterRenderer::NormalMaterial)
        .field("InvincibleMaterial", &CharacterRenderer::InvincibleMaterial)
        .field("HightlightMul", &CharacterRenderer::HightlightMul)
        .field("HurtLightTime", &CharacterRenderer::HurtLightTime)
        .field("SelectOutLineWidth", &CharacterRenderer::SelectOutLineWidth);
}

}  // namespace Game
