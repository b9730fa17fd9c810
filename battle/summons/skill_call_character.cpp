/*
 * Runs the life of a summoned unit and supplies what the concrete units share. Summon stores the
 * user and arguments, on_start resets the timer, and on_update then chooses between Stop,
 * DestroySkill and SkillUpdate. SpawnExplosion and SameTeamAsUser read the stored user, which may
 * be gone by then.
 */
#include "battle/summons/skill_call_character.h"

#include "battle/characters/character_health.h"
#include "battle/characters/level_services.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_info.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void SkillCallCharacter::on_create() {
    CharacterBase::on_create();
    if (characterHealth) characterHealth->RoleType = RoleType::SubWeapon;
}

void SkillCallCharacter::Summon(CharacterBase* user, const SkillArgs* args) {
    // The earlier state is restored, not forced on, so a unit that was disabled stays disabled.
    const bool was = enabled();
    set_enabled(false);
    User = user;
    Args = args ? std::make_shared<SkillArgs>(*args) : std::make_shared<SkillArgs>();
    set_enabled(was);
}

void SkillCallCharacter::StartLife() {
    timer = 0;
    Dead = false;
    if (Args && Args->Contains(SkillArgsType::ContinueTime)) DestroyTime = Args->GetArgs(SkillArgsType::ContinueTime);
}

void SkillCallCharacter::on_start() { StartLife(); }

void SkillCallCharacter::on_update() {
    if (!Services().GameStarted()) {
        Stop();
        return;
    }
    if (Dead) return;
    timer += time().delta_time();
    if (timer > DestroyTime) {
        // Dead is set first, so DestroySkill runs once from here even though the object exists for
        // a short while longer.
        Dead = true;
        DestroySkill();
    }
    SkillUpdate();
}

SkillBase* SkillCallCharacter::SpawnExplosion(const engine::Template& skill, CharacterBase* target) {
    SkillInfo info(transform().position(), engine::Quaternion::identity(), &transform(), User.get(), target, false,
                   Args, Services().CharacterLayer(), false);
    return SkillBase::SpawnSkill(skill, std::move(info));
}

bool SkillCallCharacter::SameTeamAsUser(const CharacterBase& other) const {
    const CharacterBase* user = User.get();
    // An absent user or missing health counts as another team, so a mine whose user is gone goes
    // off for any character.
    if (!user || !user->characterHealth || !other.characterHealth) return false;
    return user->characterHealth->Team == other.characterHealth->Team;
}

void SkillCallCharacter::describe(engine::TypeBuilder<SkillCallCharacter>& t) {
    t.base<CharacterBase>()
        .field("DestroyTime", &SkillCallCharacter::DestroyTime)
        .field("DestroyEffect", &SkillCallCharacter::DestroyEffect);
}

}  // namespace Game
