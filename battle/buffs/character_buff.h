#pragma once
// The component that owns a character's buffs: one object per kind, created
// with the character, ticked every frame while the level runs, paused,
// resumed and stopped together.
#include <memory>
#include <vector>

#include "battle/buffs/buff_invincible.h"
#include "battle/characters/character_base.h"

namespace Game {

class CharacterBuff : public CharacterBase {
public:
    std::unique_ptr<BuffInvincible> buffInvincible;
    // Every buff, in tick order.
    std::vector<BuffBase*> BuffList;

    void StopAllBuff();
    void PauseAllBuff();
    void ResumeAllBuff();

    static void describe(engine::TypeBuilder<CharacterBuff>& t);

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace Game
