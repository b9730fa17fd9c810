#include "battle/buffs/buff_base.h"

#include "battle/characters/character_base.h"

namespace Game {

bool BuffBase::Start(float duration) {
    if (started || !character->IsAlive()) return false;
    BuffTime = duration;
    timer = 0;
    paused = false;
    started = true;
    return true;
}

void BuffBase::Update(float dt) {
    if (!started || paused) return;
    timer += dt;
    BuffUpdate(dt);
    if (BuffTime > 0 && timer >= BuffTime) BuffStop();
}

}  // namespace Game
