/*
 * Builds the character's buffs at creation and drives them as a group. BuffList holds raw pointers
 * into the unique_ptr members and fixes the order of every loop, while kBuffNames and buffState
 * run parallel to it by index. Skills and auras start single buffs through the members; ticking,
 * stopping, pausing and resuming go through the list.
 */
#include "battle/buffs/character_buff.h"

#include "battle/characters/level_services.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

namespace {
// Must match BuffList entry for entry: a new kind needs its name and its pointer at the same
// position, or buffState reports the wrong buff.
constexpr const char* kBuffNames[] = {
    "BuffAttackSpeedUp", "BuffMoveSpeedUp",  "BuffInvincible",
    "BuffFreeze",        "BuffAddMaterial",  "BuffUseSkillOnDead",
    "BuffCureAround",    "BuffHealthUp",     "BuffMoveSpeedUpAround",
    "BuffAttackPowerUp", "BuffCureInterval", "BuffAttackSpeedUpAround",
    "BuffSprint",
};
}  // namespace

void CharacterBuff::on_create() {
    CharacterBase::on_create();
    // A second call would otherwise replace the buff objects and destroy any that are running.
    if (!BuffList.empty()) return;
    buffAttackSpeedUp = std::make_unique<BuffAttackSpeedUp>(*this);
    buffMoveSpeedUp = std::make_unique<BuffMoveSpeedUp>(*this);
    buffInvincible = std::make_unique<BuffInvincible>(*this);
    buffFreeze = std::make_unique<BuffFreeze>(*this);
    buffAddMaterial = std::make_unique<BuffAddMaterial>(*this);
    buffUseSkillOnDead = std::make_unique<BuffUseSkillOnDead>(*this);
    buffCureAround = std::make_unique<BuffCureAround>(*this);
    buffHealthUp = std::make_unique<BuffHealthUp>(*this);
    buffMoveSpeedAround = std::make_unique<GameClient::BuffMoveSpeedUpAround>(*this);
    buffAttackPowerUp = std::make_unique<BuffAttackPowerUp>(*this);
    buffCureInterval = std::make_unique<BuffCureInterval>(*this);
    buffAttackSpeedUpAround = std::make_unique<BuffAttackSpeedUpAround>(*this);
    buffSprint = std::make_unique<BuffSprint>(*this);
    BuffList = {buffAttackSpeedUp.get(), buffMoveSpeedUp.get(),  buffInvincible.get(),
                buffFreeze.get(),        buffAddMaterial.get(),  buffUseSkillOnDead.get(),
                buffCureAround.get(),    buffHealthUp.get(),     buffMoveSpeedAround.get(),
                buffAttackPowerUp.get(), buffCureInterval.get(), buffAttackSpeedUpAround.get(),
                buffSprint.get()};
    buffState.clear();
    for (const char* name : kBuffNames) buffState.push_back(std::string(name) + "-Stop");
}

void CharacterBuff::on_update() {
    // Until the level has started no buff is ticked, so pulses and fades wait too.
    if (!Services().GameStarted()) return;
    const float dt = time().delta_time();
    for (std::size_t i = 0; i < BuffList.size(); ++i) {
        BuffList[i]->Update(dt);
        // Rewritten only on a change: every character runs this every frame.
        const bool started = BuffList[i]->started;
        if (started != buffState[i].ends_with("-Start"))
            buffState[i] = std::string(kBuffNames[i]) + (started ? "-Start" : "-Stop");
    }
}

void CharacterBuff::StopAllBuff() {
    for (BuffBase* b : BuffList)
        if (b->started) b->BuffStop();
}

void CharacterBuff::PauseAllBuff() {
    for (BuffBase* b : BuffList)
        if (b->started) b->BuffPause();
}

void CharacterBuff::ResumeAllBuff() {
    for (BuffBase* b : BuffList)
        if (b->started) b->BuffResume();
}

void CharacterBuff::describe(engine::TypeBuilder<CharacterBuff>& t) { t.base<CharacterBase>(); }

}  // namespace Game
