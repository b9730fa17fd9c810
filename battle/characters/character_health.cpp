/*
 * Applies damage, healing and limit changes to a character and carries out what follows from them.
 * Hurt lowers HP and leads to either Hit or Dead; Dead stops buffs, changes state and starts the
 * removal, and Revive undoes this and registers the character again. HP is clamped between 0 and
 * MaxHP wherever it is written here. The HUD, state, buff, sound and removal components are
 * optional, so their use is guarded by null checks.
 */
#include "battle/characters/character_health.h"

#include <algorithm>
#include <cmath>

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_audio.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/combat/game_formula.h"
#include "battle/hud/character_hud.h"
#include "battle/skills/character_skill.h"
#include "client/data/hero_info.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {
// Seconds the level-up and revive effects stay before they are destroyed.
constexpr float kEffectLife = 3.0f;
// Seconds of invincibility after a revive, and of game time before a revive resumes play.
constexpr float kReviveInvincibleTime = 3.0f;
constexpr float kReviveResumeDelay = 2.0f;
}  // namespace

// Without a navigation agent both measures stay 0, and CenterPosition then falls on the
// character's own position.
void CharacterHealth::on_create() {
    CharacterBase::on_create();
    hud = get_component<CharacterHUD>();
    if (auto* agent = get_component<engine::NavMeshAgent>()) {
        BodyRadius = agent->radius();
        CenterHeight = agent->height() * 0.5f;
    }
}

// Each source is one bit: Roll and Buff together give 3, and ending the roll leaves 2, still
// invincible. A source set twice is held once, so a single off call releases it.
void CharacterHealth::SetInvincible(InvincibleSource source, bool on) {
    const auto bit = static_cast<std::uint8_t>(source);
    invincible_ = on ? static_cast<std::uint8_t>(invincible_ | bit) : static_cast<std::uint8_t>(invincible_ & ~bit);
}

void CharacterHealth::Hurt(CharacterBase* murderer, int damage, bool causeHurt, bool critDamage) {
    if (IsInvincible()) return;
    // The multiplier raises damage to every role but heroes: 100 at 1.5 becomes 150. The product
    // is taken in double so that it cannot overflow int.
    if (RoleType != RoleType::Hero)
        damage = SaturatingInt(static_cast<double>(damage) * static_cast<double>(Services().AtkUpPercent()));
    // The subtraction is done in long long to avoid overflow. A hit of 50 on 30 HP gives 0, and
    // the inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    HP = static_cast<int>(std::clamp<long long>(static_cast<long long>(HP) - damage, 0, std::max(MaxHP, 0)));
    // A destructible reports its death on a hurt whatever HP remains, and skips the HUD, the hit
    // reaction and Dead.
    if (RoleType == RoleType::DestructiveObject) {
        OnDead.invoke(murderer);
        return;
    }
    // A dead character is past its death: hurting it again must not run the
    // death (HUD, kills, drops, experience) a second time.
    if (!IsAlive) return;
    if (hud) {
        hud->UpdateHud(HP, false);
        // Shows the damage after scaling, not the HP lost: 50 is passed even if only 30 were left.
        hud->LessHP(damage, critDamage);
    }
    OnHurt.invoke(HP);
    if (HP > 0) {
        Hit(causeHurt);
        return;
    }
    // Dead runs before the event, so OnDead listeners find IsAlive false and the buffs already
    // stopped.
    Dead(critDamage);
    OnDead.invoke(murderer);
}

// The timer restarts on each call, but while the renderer is still marked as hurt the rest is
// skipped. Heroes only get the sound, monsters the renderer's hurt mark and perhaps the hit state,
// and bosses neither.
void CharacterHealth::Hit(bool causeHit) {
    HitTimer = 0;
    if (characterRenderer && characterRenderer->hurted) return;
    if (RoleType == RoleType::Hero) {
        if (characterAudio) characterAudio->PlayHitAudio();
    } else if (RoleType == RoleType::Monster) {
        if (characterRenderer) characterRenderer->SetHurt();
        // A monster already in the hit state is not sent the event again.
        if (causeHit && characterState && !characterState->IsCurrentState(FSM::State::Hited))
            characterState->ProcessEvent(FSM::Event::Hit);
    }
}

void CharacterHealth::Dead(bool isCritDamage) {
    DestroyHud();
    // A skill-on-death buff fires first: the stop of all buffs below ends it.
    if (characterBuff && characterBuff->buffUseSkillOnDead) characterBuff->buffUseSkillOnDead->OnOwnerDying();
    if (characterBuff) characterBuff->StopAllBuff();
    // Cleared after the buffs end, so OnOwnerDying still runs on a character that counts as alive.
    IsAlive = false;
    // Boss::on_update holds back attacks while this flag is set, so it must not outlast the death
    // into a revive.
    if (characterSkill) characterSkill->UsingSkill = false;
    if (RoleType == RoleType::Hero) {
        if (characterState) characterState->ProcessEvent(FSM::Event::Death);
        if (characterAudio) characterAudio->PlayDeadAudio();
        // A hero leaves here without Despawn, so its body stays in the scene for a revive.
        return;
    }
    const bool fly = characterState && characterState->FlyClip && isCritDamage;
    if (characterState) characterState->ProcessEvent(FSM::Event::Death, fly);
    if (characterDespawn) characterDespawn->Despawn(isCritDamage);
    if (characterAudio) characterAudio->PlayDeadAudio();
}

void CharacterHealth::OnHitEnd() {
    if (characterState) characterState->ProcessEvent(FSM::Event::Back_To_Idle);
}

// The HUD and the event get the requested power, not the HP gained: 30 on 90 of 100 gives 100 but
// reports 30. A negative power lowers HP, down to 0.
void CharacterHealth::Cure(int power, bool lerp) {
    HP = static_cast<int>(std::clamp<long long>(static_cast<long long>(HP) + power, 0, std::max(MaxHP, 0)));
    if (hud) {
        hud->UpdateHud(HP, lerp);
        hud->AddHp(power);
    }
    OnCure.invoke(power);
}

// percent is a multiplier of the hero's base Life. With Life and MaxHP at 1000, HP 400 and percent
// 1.5, the limit becomes 1500 and Cure adds 500, giving 900.
void CharacterHealth::UpHpLimit(float percent) {
    // Kept because the heal is worked out from the old limit. The limit itself is raised before
    // Cure, whose clamp would otherwise cut the heal.
    const int m = MaxHP;
    const int life = HeroInfo ? HeroInfo->Life : MaxHP;
    MaxHP = SaturatingInt(static_cast<double>(life) * percent);
    Services().SetGlobalHUDValue(MaxHP, GetHpFloatValue(), false);
    Cure(SaturatingInt((static_cast<double>(percent) - 1.0) * m), false);
}

// The new limit is read from HeroInfo, so its Life must be raised before this call. HP 50 of 80
// with a new limit of 100 gives 62.5, rounded up to 63; rounding up also keeps a living character
// above 0.
void CharacterHealth::LevelUp() {
    const int h = HP, m = MaxHP;
    MaxHP = HeroInfo ? HeroInfo->Life : MaxHP;
    // Keeps the health fraction; without an old limit the new one is full.
    HP = m > 0 ? SaturatingInt(std::ceil(static_cast<double>(h) / m * MaxHP)) : MaxHP;
    HP = std::clamp(HP, 0, std::max(MaxHP, 0));
    ShowTimedEffect(Services().Resource(SceneTemplate::LevelUpEffect),
                    characterSkill ? characterSkill->GetMountPoint(MountPointType::Foot) : nullptr);
    Services().SetGlobalHUDValue(MaxHP, GetHpFloatValue(), false);
    if (hud) {
        hud->UpdateHud(HP, false);
        hud->LevelUp();
    }
}

// The local placement is reset so the effect sits exactly on its parent, which is this character
// when no mount point is given.
void CharacterHealth::ShowTimedEffect(const engine::Template* effect, engine::Transform* parent) {
    if (!effect) return;
    engine::Object& o = world().instantiate(*effect, {.parent = parent ? parent : &transform()});
    o.transform().set_local_position(engine::Vector3::zero());
    o.transform().set_local_rotation(engine::Quaternion::identity());
    o.transform().set_local_scale(engine::Vector3::one());
    o.destroy(kEffectLife);
}

void CharacterHealth::Revive(CharacterBase* saver, int hp, bool useAnimation) {
    // Reviving the living would register it twice and resume a paused game.
    if (IsAlive) return;
    IsAlive = true;
    // Dead released the HUD, so it has to be set up again; it starts hidden.
    InitHud(true);
    // With MaxHP 500, an hp of -1 gives 500 and an hp of 700 is cut to 500.
    HP = std::clamp(hp < 0 ? MaxHP : hp, 0, std::max(MaxHP, 0));
    // A monster revived during its removal stays in the scene.
    if (characterDespawn) characterDespawn->Cancel();
    engine::Animator* animator = characterState ? characterState->Anim() : nullptr;
    if (useAnimation) {
        if (animator) animator->play("revive");
        ShowTimedEffect(Services().Resource(SceneTemplate::ReviveEffect),
                        characterSkill ? characterSkill->GetMountPoint(MountPointType::Custom2) : nullptr);
    } else if (animator) {
        animator->play("stand0");
    }
    if (characterState) characterState->ProcessEvent(FSM::Event::Revive);
    OnRevive.invoke(saver);
    // Heroes go back to the hero list, every other role to the enemy list.
    if (RoleType == RoleType::Hero) CharacterManager::HeroSpawn(this);
    else CharacterManager::EnemySpawn(this);
    if (characterBuff && characterBuff->buffInvincible) characterBuff->buffInvincible->Start(kReviveInvincibleTime);
    // Only the player's own hero resumes play, and never under the pause board.
    CharacterBase* mainHero = Hero::MainHero();
    // MainHero may return another component of the same unit, so its health reference is compared
    // as well.
    if (mainHero && (mainHero == this || mainHero->characterHealth == this)) {
        // The component is passed as a parameter because a coroutine keeps its parameters in its
        // own frame, while captures would die with the temporary lambda.
        start_routine([](CharacterHealth* self) -> engine::Routine {
            co_await engine::wait_seconds(kReviveResumeDelay);
            // Checked after the wait, since the hero may have died again or the pause board may
            // have opened meanwhile.
            if (self->IsAlive && !Services().PauseBoardOpen()) Services().ResumeGame();
        }(this));
    }
}

float CharacterHealth::GetHpFloatValue() const {
    return MaxHP > 0 ? static_cast<float>(HP) / static_cast<float>(MaxHP) : 0.0f;
}

void CharacterHealth::InitHud(bool hide) {
    if (!hud) return;
    hud->InitHUD(*this);
    if (hide) hud->Hide();
}

void CharacterHealth::ShowHud() {
    if (hud) hud->Show();
}

void CharacterHealth::HideHud() {
    if (hud) hud->Hide();
}

// Can run twice for one death, from Dead and then from CharacterDespawn::Destroy. The pointer is
// kept, so InitHud can use the same HUD after a revive.
void CharacterHealth::DestroyHud() {
    if (hud) hud->DestroyHud();
}

void CharacterHealth::SetHudText(const std::string& text) {
    if (hud) hud->SetText(text);
}

void CharacterHealth::GetItem(const std::string& text) {
    if (hud) hud->GetItem(text);
}

// BodyRadius and CenterHeight are left out because creation measures them from the agent.
void CharacterHealth::describe(engine::TypeBuilder<CharacterHealth>& t) {
    t.base<CharacterBase>()
        .field("HP", &CharacterHealth::HP)
        .field("MaxHP", &CharacterHealth::MaxHP)
        .field("Level", &CharacterHealth::Level)
        .field("RoleType", &CharacterHealth::RoleType)
        .field("Team", &CharacterHealth::Team)
        .field("BodyType", &CharacterHealth::BodyType)
        .field("HitBackTime", &CharacterHealth::HitBackTime);
}

}  // namespace Game
