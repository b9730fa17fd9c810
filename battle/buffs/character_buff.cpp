#include "battle/buffs/character_buff.h"

#include "battle/characters/level_services.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void CharacterBuff::on_create() {
    CharacterBase::on_create();
    buffInvincible = std::make_unique<BuffInvincible>(*this);
    BuffList = {buffInvincible.get()};
}

void CharacterBuff::on_update() {
    if (!Services().GameStarted()) return;
    const float dt = time().delta_time();
    for (BuffBase* b : BuffList) b->Update(dt);
}

void CharacterBuff::StopAllBuff() {
    for (BuffBase* b : BuffList)
        if (b->started) b->BuffStop();
}

void CharacterBuff::PauseAllBuff() {
    for (BuffBase* b : BuffList) b->BuffPause();
}

void CharacterBuff::ResumeAllBuff() {
    for (BuffBase* b : BuffList) b->BuffResume();
}

void CharacterBuff::describe(engine::TypeBuilder<CharacterBuff>& t) { t.base<CharacterBase>(); }

}  // namespace Game
