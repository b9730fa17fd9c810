/*
 * Turns skill records into slots and carries a skill from its use to its end. UseSkill starts a
 * slot, the "OnSkill" animation event releases the skill's object through OnSkill, and OnSkillEnd
 * brings the character back to idle; a slot without a usable animation runs all three in one call.
 * usingSkillIndex, UsingSkill and movingSkill hold the running skill between these calls. Slot
 * numbers passed to UseSkill and Slot count from 1, while usingSkillIndex counts from 0. Passive
 * slots take another path: on_start spawns those present at that moment.
 */
#include "battle/skills/character_skill.h"

#include <string>
#include <string_view>

#include "battle/buffs/buff_invincible.h"
#include "battle/buffs/character_buff.h"
#include "battle/characters/character_audio.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/character_utility.h"
#include "battle/characters/level_services.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/pool.h"
#include "battle/skills/skill_base.h"
#include "battle/skills/skill_indictor.h"
#include "client/core/client.h"
#include "client/data/mod_skill.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {

// The skill table's preloaded template of a row; a row the preload lacks
// (tools and tests run without the client's skill module, or with a module
// whose world reads another folder) is read from the character's world.
std::shared_ptr<const engine::Template> FindSkill(engine::World& world, const std::string& prefab) {
    const std::string path = "skill/" + prefab;
    // An empty name or an invalid path ends here, before either source is asked.
    if (prefab.empty() || !engine::is_valid_resource_path(path)) return nullptr;
    if (const GameClient::ModSkill* skills = GameClient::Client::Skill())
        if (auto t = skills->GetPreloadSkill(path)) return t;
    try {
        // A failed load becomes null, so a bad table row costs one slot its skill and does not
        // stop the character's setup.
        return world.resources().load<engine::Template>(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

const char* Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

// --- slots ---

void CharacterSkillSlot::Init(engine::World& world, const std::shared_ptr<GameClient::SkillInfo>& info) {
    SkillInfo = info;
    const GameClient::SkillData* row = info ? info->Data : nullptr;
    // The slot keeps the record but gets no skill, so UseSkill would refuse it. Both callers here
    // filter out such records beforehand.
    if (!row) {
        engine::log::error("[Game] A skill record without its skill row");
        return;
    }
    // A missing template does not end the setup: the slot still gets its cooldown, icon and flags
    // and keeps its place in the list, so the numbers of the slots after it do not shift.
    Skill = FindSkill(world, row->Prefab);
    if (Skill) Values = SkillTemplateValues::Of(*Skill);
    else engine::log::error("[Game] Can not fount skill " + row->Prefab);
    CD = row->CDTime;
    Args = info->Args;
    IsPassive = row->IsPassive;
    AnimationIndex = row->AnimationIndex;
    MoveAble = row->MoveAble;
    Icon = "Icon_Skill_" + std::to_string(row->ID);
}

void CharacterSkillSlot::StartCD() {
    // With a CD of 0 the slot still counts as cooling until the next UpdateCD clears the flag.
    isCD = true;
    CurrentCD = CD;
}

void CharacterSkillSlot::UpdateCD(float dt) {
    if (!isCD) return;
    CurrentCD -= dt;
    if (CurrentCD <= 0) isCD = false;
}

// The share of the cooldown still to wait: CD 8 with CurrentCD 2 gives 0.25. A slot without a
// cooldown gives 0 instead of dividing by zero.
float CharacterSkillSlot::GetCDFloatVal() const { return CD > 0 ? CurrentCD / CD : 0.0f; }

bool CharacterSkillSlot::IsMagicProp() const {
    return SkillInfo && SkillInfo->Data && SkillInfo->Data->Type == GameClient::SkillType::MagicPropSkill;
}

bool CharacterSkillSlot::IsSubWeapon() const {
    return SkillInfo && SkillInfo->Data && SkillInfo->Data->Type == GameClient::SkillType::HeroSubWeapon;
}

// --- the component ---

void CharacterSkill::on_create() {
    CharacterBase::on_create();
    // The lookup table is rebuilt from MpList. If a type is listed twice the later entry wins, and
    // entries without a transform are left out, so GetMountPoint returns null for them.
    MpDict.clear();
    for (const MountPoint& mp : MpList)
        if (!mp.transform.empty()) MpDict[mp.mp] = mp.transform;
    // SkillFrames counts the event itself, even when OnSkill then returns without releasing
    // anything.
    on_animation_event("OnSkill", [this] {
        ++SkillFrames;
        OnSkill();
    });
}

void CharacterSkill::on_start() { StartPassisiveSkill(); }

void CharacterSkill::on_update() {
    // Cooldowns stand still until the game has started.
    if (!Services().GameStarted()) return;
    const float dt = time().delta_time();
    for (CharacterSkillSlot& slot : Skills) slot.UpdateCD(dt);
    if (!UsingSkill || !characterAttack) return;
    const CharacterSkillSlot* running = Slot(usingSkillIndex + 1);
    if (running && running->Values.LookAtTarget)
        if (CharacterBase* target = characterAttack->GetTarget()) characterAttack->SmoothLookAt(target->transform());
}

void CharacterSkill::InitSkillWithInfo(const std::vector<std::shared_ptr<GameClient::SkillInfo>>& infos) {
    Skills.clear();
    int button = 0;
    for (const auto& info : infos) {
        // Unequipped records take no slot and no number, so a slot's position here can differ from
        // its position in the profile.
        if (!info || !info->Data || !info->Equiped()) continue;
        CharacterSkillSlot slot;
        slot.Init(world(), info);
        slot.SkillUseIndex = static_cast<int>(Skills.size()) + 1;
        // Magic props go to button 3 and do not use up a number: an ordinary skill, a magic prop
        // and another ordinary skill get buttons 0, 3 and 1, while their use indices are 1, 2 and
        // 3.
        slot.SkillButtonIndex = slot.IsMagicProp() ? 3 : button++;
        Skills.push_back(std::move(slot));
    }
    NumberAnimations();
}

CharacterSkillSlot* CharacterSkill::AddSkill(const std::shared_ptr<GameClient::SkillInfo>& info) {
    if (!info || !info->Data) return nullptr;
    int subWeapons = 0;
    for (const CharacterSkillSlot& s : Skills) subWeapons += s.IsSubWeapon() ? 1 : 0;
    // At the limit nothing is added and the caller gets null, the same answer as for a record
    // without data.
    if (subWeapons >= kMaxSubWeapons) return nullptr;
    CharacterSkillSlot slot;
    slot.Init(world(), info);
    // The HUD puts a picked-up skill on its first free button itself.
    slot.SkillButtonIndex = 0;
    Skills.push_back(std::move(slot));
    // Read after the push, so the size is already the new slot's number counted from 1.
    Skills.back().SkillUseIndex = static_cast<int>(Skills.size());
    // All slots are numbered again, but the new one is last, so the earlier ones come out with the
    // values they had.
    NumberAnimations();
    // The pointer leads into Skills and must not be kept across InitSkillWithInfo, which clears
    // the list.
    return &Skills.back();
}

void CharacterSkill::NumberAnimations() {
    // Moving skills play under 1, 2, 3 on the upper-body layer, the others
    // under 4, 5, ... on the base layer; each value's state gets its slot's clip.
    int moving = 0, still = 0;
    for (CharacterSkillSlot& slot : Skills) {
        // Slots skipped here use up no number and get no clip.
        if (slot.IsPassive || slot.AnimationIndex < 0) continue;
        // Slots that are moving, still, moving, still get 1, 4, 2 and 5.
        slot.AnimatorActiveParam = slot.MoveAble ? ++moving : 4 + still++;
        slot.HasAnimation = characterState &&
                            characterState->SetSkillClip(slot.AnimatorActiveParam, slot.AnimationIndex);
    }
}

CharacterSkillSlot* CharacterSkill::Slot(int n) {
    if (n < 1 || n > static_cast<int>(Skills.size())) return nullptr;
    return &Skills[static_cast<std::size_t>(n - 1)];
}

bool CharacterSkill::UseSkill(int n) {
    // Neither isCD nor UsingSkill is consulted, so the caller decides when a use is allowed. The
    // two refusals below come before any change of state and leave nothing to undo.
    CharacterSkillSlot* slot = Slot(n);
    if (!slot) {
        engine::log::error("[Game] No skill slot " + std::to_string(n) + " of " + std::to_string(Skills.size()));
        return false;
    }
    if (!slot->Skill) {
        engine::log::error("[Game] Skill slot " + std::to_string(n) + " has no skill to use");
        return false;
    }
    engine::NavMeshAgent* agent = characterMove ? characterMove->Agent() : nullptr;
    // Holds for the length of the skill; OnSkillEnd sets it to 1.
    if (agent) agent->set_avoidance_priority(0);
    // Set early because OnSkill and OnSkillEnd, which may run within this call, find their slot
    // through it.
    usingSkillIndex = n - 1;
    const SkillTemplateValues& values = slot->Values;
    if (values.UseGatherEffect) ShowGatherEffect(values);
    const SkillIndicatorInfo& marker = values.IndicatorInfo;
    if (marker.Type != SkillIndictorType::None && marker.CenterOnUser)
        SkillIndictor::ShowIndicatorOnUser(marker.Type, marker.Radius, *this, marker.IndicatorTime);
    if (values.AudioClip && characterAudio) characterAudio->PlayAudio(values.AudioClip);
    const RoleType role = characterHealth ? characterHealth->RoleType : RoleType::Hero;
    const bool hero = role == RoleType::Hero;
    // Started here and stopped by OnSkillEnd, so the buff lasts as long as the prop's use.
    if (slot->IsMagicProp() && hero && characterBuff && characterBuff->buffInvincible)
        characterBuff->buffInvincible->Start(0, nullptr);

    // A slot whose value has no skill state (no clip, no animator, a passive
    // slot asked for) would never be ended by the animator: it spawns and
    // ends at once instead.
    engine::Animator* animator = characterState ? characterState->Anim() : nullptr;
    const bool animated = animator && !slot->IsPassive && slot->AnimationIndex >= 0 && slot->HasAnimation;
    const bool upper = slot->MoveAble && animated;
    // True for a hero's animated moving slot alone. A monster's has upper set but not this, and a
    // moving slot without a clip has neither, so both take the standing branch.
    const bool moving = upper && hero;
    if (!moving) {
        if (hero && characterAttack && characterAttack->IsAttacking) characterAttack->StopShoot(false);
        // The state machine is brought back to Idle before it is asked for the skill. A slot
        // without an animation stops at this step.
        if (characterState && !characterState->IsCurrentState(FSM::State::Idle))
            characterState->ProcessEvent(FSM::Event::Back_To_Idle);
        if (animated) characterState->ProcessEvent(FSM::Event::Use_Skill, slot->AnimatorActiveParam);
        // A moving slot of a monster or boss: the unit stands in its skill
        // state while the clip plays on the upper-body layer, which has to be
        // weighed in to be seen and to fire its release frame. The end lowers
        // it again, as for a hero's.
        if (upper) animator->set_layer_weight(1, 1);
    } else {
        if (characterAttack && characterAttack->IsAttacking) characterAttack->StopShoot(true);
        movingSkill = true;
        // The parameter goes straight to the animator and the state machine is sent no skill
        // event, which is why the check for the Skill state further down leaves moving skills out.
        animator->set_int("skill", slot->AnimatorActiveParam);
        animator->set_layer_weight(1, 1);
    }
    // Has to be set before OnSkill can run, since OnSkill returns at once while this is false.
    UsingSkill = true;
    engine::log::info("[Game] Using skill " + std::to_string(n) + " animation param " +
                      std::to_string(slot->AnimatorActiveParam) + " face to target " + Bool(values.LookAtTarget));
    if (animated && !moving && !characterState->IsCurrentState(FSM::State::Skill)) {
        // The state machine refused the skill (a dead character): nothing runs.
        OnSkillEnd();
        return false;
    }
    // Here the skill is over before the call returns: the result is true although UsingSkill is
    // already false again.
    if (!animated) {
        OnSkill();
        OnSkillEnd();
    }
    return true;
}

void CharacterSkill::OnSkill() {
    // A release event that arrives after the skill has ended spawns nothing.
    if (!UsingSkill) return;
    CharacterSkillSlot* slot = Slot(usingSkillIndex + 1);
    if (!slot || !slot->Skill) return;
    // The target is the one held at the release frame, which may differ from the one at the time
    // of use, and may be null.
    CharacterBase* target = characterAttack ? characterAttack->GetTarget() : nullptr;
    SkillBase::SpawnSkill(*slot->Skill, SkillInfo(Position(), transform().rotation(), GetMountPoint(slot->Values.Mp),
                                                  this, target, false, slot->Args, Services().CharacterLayer(), false));
    // The cooldown runs from the release, not from the button press, so a skill that ends before
    // its release frame costs none.
    if (!slot->IsPassive) slot->StartCD();
    onUseSkill.invoke(slot->SkillInfo.get());
}

void CharacterSkill::OnSkillEnd() {
    engine::log::info("[Game] Skill end");
    // The slot can be null if the list was rebuilt while the skill ran, hence the checks below;
    // movingSkill still remembers that the upper-body layer was in use.
    const CharacterSkillSlot* slot = Slot(usingSkillIndex + 1);
    engine::Animator* animator = characterState ? characterState->Anim() : nullptr;
    // The second half of the test covers monsters and bosses, which play a moving slot without
    // setting movingSkill. Without it their upper-body layer would keep its weight.
    if (movingSkill || (slot && slot->MoveAble)) {
        if (animator) {
            animator->set_int("skill", 0);
            animator->set_layer_weight(1, 0);
        }
        if (characterState) characterState->ProcessEvent(FSM::Event::Back_To_Idle);
    } else if (characterState) {
        characterState->ProcessEvent(FSM::Event::Back_To_Idle);
        characterState->ProcessEvent(FSM::Event::Back_To_Idle);
    }
    if (slot && slot->IsMagicProp() && characterBuff && characterBuff->buffInvincible)
        characterBuff->buffInvincible->BuffStop();
    // Cleared after the clean-up above, which still reads movingSkill.
    UsingSkill = false;
    movingSkill = false;
    if (characterMove)
        if (engine::NavMeshAgent* agent = characterMove->Agent()) agent->set_avoidance_priority(1);
}

// Spawns a skill outside the slots: no cooldown starts, onUseSkill is not raised, and it works
// whether or not a slot is in use. The mount point comes from the template's own values.
void CharacterSkill::SpawnSkill(const engine::Template& skill, std::shared_ptr<SkillArgs> args) {
    CharacterBase* target = characterAttack ? characterAttack->GetTarget() : nullptr;
    const MountPointType mp = SkillTemplateValues::Of(skill).Mp;
    SkillBase::SpawnSkill(skill, SkillInfo(Position(), transform().rotation(), GetMountPoint(mp), this, target, false,
                                           std::move(args), Services().CharacterLayer(), false));
}

// As SpawnSkill, but the caller picks the mount point and the skill gets no arguments.
void CharacterSkill::SpawnSkillAtMp(const engine::Template& skill, MountPointType mp) {
    CharacterBase* target = characterAttack ? characterAttack->GetTarget() : nullptr;
    SkillBase::SpawnSkill(skill, SkillInfo(Position(), transform().rotation(), GetMountPoint(mp), this, target, false,
                                           nullptr, Services().CharacterLayer(), false));
}

void CharacterSkill::StartPassisiveSkill() {
    for (const CharacterSkillSlot& slot : Skills) {
        if (!slot.IsPassive || !slot.Skill) continue;
        // The character is passed as its own target. No cooldown starts and onUseSkill is not
        // raised.
        SkillBase::SpawnSkill(*slot.Skill, SkillInfo(Position(), transform().rotation(), GetMountPoint(slot.Values.Mp),
                                                     this, this, false, slot.Args, Services().CharacterLayer(), false));
    }
}

void CharacterSkill::ShowGatherEffect(const engine::Template& skill) {
    ShowGatherEffect(SkillTemplateValues::Of(skill));
}

void CharacterSkill::ShowGatherEffect(const SkillTemplateValues& values) {
    if (!values.GatherEffect) {
        engine::log::error("[Game] " + values.Name + " gather effect is null");
        return;
    }
    engine::Transform& fx = Pool::SpawnEffect(*values.GatherEffect);
    // The template may name a separate mount point for the gathering effect; otherwise it shares
    // the one the skill is released from.
    engine::Transform* parent = GetMountPoint(values.OverWriteGatherEffectMP ? values.GatherEffectMP : values.Mp);
    fx.set_parent(parent ? parent : &transform(), false);
    // The local values are set after the parenting, so they are relative to the mount point. In
    // the other order the parent could change would be unaccounted for in the final placement.
    fx.set_local_position(engine::Vector3::zero());
    fx.set_local_rotation(engine::Quaternion::identity());
    fx.set_local_scale({values.GatherScale, values.GatherScale, values.GatherScale});
    engine::Object& o = fx.object();
    // The life number identifies this particular spawn, so ReturnGather can tell it from a later
    // use of the same pooled object.
    Gather gather{&o, world().pools().life_of(o), {}};
    for (std::size_t i = 0; i < o.component_count(); ++i) {
        engine::Component& c = o.component(i);
        const bool agent = dynamic_cast<engine::NavMeshAgent*>(&c) != nullptr;
        // The effect is shown for its looks, with its scripts and navigation agent off. Components
        // that were already disabled are not recorded, so the return does not switch them on by
        // mistake.
        if ((agent || CharacterUtility::IsScript(c)) && c.enabled()) {
            c.set_enabled(false);
            gather.disabled.emplace_back(&c);
        }
    }
    // The record is captured by value because the local one is gone when the call fires.
    world().timed_calls().add(this, values.GatherEffectDestroyTime, 0, [this, gather] { ReturnGather(gather); });
}

void CharacterSkill::ReturnGather(const Gather& gather) {
    engine::Object* o = gather.effect.get();
    if (!o) return;  // gone with its mount point
    engine::Pools& pools = world().pools();
    const bool sameLife = pools.is_spawned(*o) && pools.life_of(*o) == gather.life;
    // The scripts come back on before the effect is reused; a life handed out
    // again meanwhile belongs to its new holder.
    if (!sameLife && pools.is_spawned(*o)) return;
    // An effect that something else has already returned skips this step but still gets its
    // components switched back on below; otherwise its next spawn would come out with them
    // disabled.
    if (sameLife) Pool::DespawnEffect(o->transform());
    for (const auto& c : gather.disabled)
        if (engine::Component* component = c.get()) component->set_enabled(true);
}

engine::Transform* CharacterSkill::GetMountPoint(MountPointType type) const {
    // Null means that the type is not listed or its transform is gone. ShowGatherEffect then falls
    // back to the character's own transform, while the spawning methods pass the null on.
    auto it = MpDict.find(type);
    return it == MpDict.end() ? nullptr : it->second.get();
}

void CharacterSkill::describe(engine::TypeBuilder<CharacterSkill>& t) {
    t.base<CharacterBase>().field("MpList", &CharacterSkill::MpList);
}

}  // namespace Game
