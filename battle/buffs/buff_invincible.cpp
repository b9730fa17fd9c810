#include "battle/buffs/buff_invincible.h"

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_renderer.h"

namespace Game {

bool BuffInvincible::Start(float duration) {
    if (!BuffBase::Start(duration)) return false;
    if (character->characterHealth) character->characterHealth->SetInvincible(InvincibleSource::Buff, true);
    if (character->characterRenderer) character->characterRenderer->SetInvincibleMaterial();
    return true;
}

void BuffInvincible::BuffStop() {
    BuffBase::BuffStop();
    if (character->characterHealth) character->characterHealth->SetInvincible(InvincibleSource::Buff, false);
    if (character->characterRenderer) character->characterRenderer->SetNormalMaterial();
}

}  // namespace Game
