/*
 * Ties the buff's run to two sibling components: a successful start marks the health invincible
 * and swaps the material, each tick moves that material's alpha, and the stop undoes both. A
 * character without a health or renderer component skips that half.
 */
#include "battle/buffs/buff_invincible.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Game {

bool BuffInvincible::Start(float buffTime, const engine::Template* effect) {
    if (!BuffBaseWithEffect::Start(buffTime, effect)) return false;
    if (character->characterHealth) character->characterHealth->SetInvincible(InvincibleSource::Buff, true);
    if (character->characterRenderer) character->characterRenderer->SetInvincibleMaterial();
    return true;
}

void BuffInvincible::BuffUpdate(float dt) {
    CharacterRenderer* r = character->characterRenderer;
    if (!r || r->renderers.empty()) return;
    engine::Renderer* first = r->renderers.front().get();
    // The blink is driven on the first renderer only. A null renderer, one with no materials or a
    // null material skips the tick.
    engine::Material* own = first && first->material_count() > 0 ? first->material() : nullptr;
    if (!own) return;
    engine::Material& m = *own;
    float a = m.get_float("_Alpha");
    a += alphaSpeed * dt;
    if (a >= 1 || a <= 0.3f) alphaSpeed = -alphaSpeed;
    m.set_float("_Alpha", a);
}

void BuffInvincible::OnStop() {
    BuffBaseWithEffect::OnStop();
    if (character->characterRenderer) character->characterRenderer->SetNormalMaterial();
    if (character->characterHealth) character->characterHealth->SetInvincible(InvincibleSource::Buff, false);
}

}  // namespace Game
