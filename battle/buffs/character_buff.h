#pragma once
// The component that owns a character's buffs: one object per kind, created
// with the character, ticked every frame while the level runs, paused,
// resumed and stopped together, always in BuffList order.
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/buff_invincible.h"
#include "battle/buffs/buff_kinds.h"
#include "battle/characters/character_base.h"

namespace Game {

class CharacterBuff : public CharacterBase {
public:
    std::unique_ptr<BuffAttackSpeedUp> buffAttackSpeedUp;
    std::unique_ptr<BuffMoveSpeedUp> buffMoveSpeedUp;
    std::unique_ptr<BuffInvincible> buffInvincible;
    std::unique_ptr<BuffFreeze> buffFreeze;
    std::unique_ptr<BuffAddMaterial> buffAddMaterial;
    std::unique_ptr<BuffUseSkillOnDead> buffUseSkillOnDead;
    std::unique_ptr<BuffCureAround> buffCureAround;
    std::unique_ptr<BuffHealthUp> buffHealthUp;
    std::unique_ptr<BuffAttackPowerUp> buffAttackPowerUp;
    std::unique_ptr<GameClient::BuffMoveSpeedUpAround> buffMoveSpeedAround;
    std::unique_ptr<BuffCureInterval> buffCureInterval;
    std::unique_ptr<BuffAttackSpeedUpAround> buffAttackSpeedUpAround;
    std::unique_ptr<BuffSprint> buffSprint;
    // Every buff, in tick order.
    std::vector<BuffBase*> BuffList;
    // "<Kind>-Start" / "<Kind>-Stop" per buff, for inspection.
    std::vector<std::string> buffState;

    void StopAllBuff();
    void PauseAllBuff();
    void ResumeAllBuff();

    static void describe(engine::TypeBuilder<CharacterBuff>& t);

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace Game
