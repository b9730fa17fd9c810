#pragma once
// A character's skill slots and mount points. The slots are built from the
// character's owned skill records; a slot starts its skill on request
// (animation, gather effect, range marker, sound, invincibility for magic
// props), spawns the skill object at the release frame of its clip, cools
// down, and ends when the animator leaves the skill state. Skills, attacks
// and buff effects are placed at the mount points, looked up by type.
//
// Slots share their record's argument table; the character owns its slots.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/characters/mount_point.h"
#include "battle/combat/skill_template_values.h"
#include "battle/skills/skill_args.h"
#include "engine/animation/animation_event_target.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"

namespace engine {
class Component;
class Object;
class Template;
class World;
}  // namespace engine

namespace GameClient {
class SkillInfo;
}

namespace Game {

class CharacterSkillSlot {
public:
    // The skill spawned by the slot; null when its row names no template.
    std::shared_ptr<const engine::Template> Skill;
    // The row's clip number; below 0 the slot plays no animation.
    int AnimationIndex = -1;
    // Played on the upper-body layer while the character keeps moving.
    bool MoveAble = false;
    // Spawned once at the start; never used by request, never cools down.
    bool IsPassive = false;
    // The animator int "skill" that plays the slot's clip.
    int AnimatorActiveParam = 0;
    // The animator has a skill state for that value and the unit the clip.
    bool HasAnimation = false;
    float CD = 0;  // seconds
    bool isCD = false;
    std::string Icon;  // "Icon_Skill_<row id>"
    std::shared_ptr<GameClient::SkillInfo> SkillInfo;
    // HUD button: 3 for the magic prop, 0, 1, 2 for the others.
    int SkillButtonIndex = 0;
    // The number UseSkill takes for this slot: its 1-based place in the list.
    int SkillUseIndex = 0;
    // The record's table, handed to each spawn.
    std::shared_ptr<SkillArgs> Args;
    float CurrentCD = 0;  // seconds left
    // The template's values, read when the slot is filled.
    SkillTemplateValues Values;

    // Fills the slot from a record; a row without its template logs
    // "[Game] Can not fount skill <Prefab>" and keeps no template.
    void Init(engine::World& world, const std::shared_ptr<GameClient::SkillInfo>& info);
    void StartCD();
    // One frame of cool-down.
    void UpdateCD(float dt);
    // The fraction of the cool-down left (0 with a cool-down of 0).
    float GetCDFloatVal() const;
    // The record's skill type is a magic prop / a sub-weapon.
    bool IsMagicProp() const;
    bool IsSubWeapon() const;
};

class CharacterSkill : public CharacterBase, public engine::AnimationEventTarget {
public:
    using OnUseSkill = engine::Event<void(GameClient::SkillInfo*)>;

    // The most sub-weapon slots a character carries.
    static constexpr int kMaxSubWeapons = 3;

    std::vector<CharacterSkillSlot> Skills;
    // Set on the template; ten empty entries by default.
    std::vector<MountPoint> MpList = std::vector<MountPoint>(10);
    // Built from MpList at creation; a later entry of a type replaces an earlier one.
    std::map<MountPointType, engine::Handle<engine::Transform>> MpDict;
    // A skill is running, and whether it is a moving one.
    bool UsingSkill = false;
    // 0-based index of the running (last started) slot.
    int usingSkillIndex = 1;
    bool movingSkill = false;
    // Raised after a slot has spawned its skill.
    OnUseSkill onUseSkill;

    // The release frames of skill clips ("OnSkill") seen so far.
    int SkillFrames = 0;

    bool UsingMovingSkill() const { return UsingSkill && movingSkill; }

    // Rebuilds every slot from the records: equipped ones only, in order, the
    // magic prop on button 3 and the others on 0, 1, 2, ...
    void InitSkillWithInfo(const std::vector<std::shared_ptr<GameClient::SkillInfo>>& infos);
    // Appends a slot for a picked-up skill; null (nothing added) when the
    // character already carries kMaxSubWeapons sub-weapons.
    CharacterSkillSlot* AddSkill(const std::shared_ptr<GameClient::SkillInfo>& info);
    // Starts the skill of the 1-based slot number `n`. Refused (logged,
    // false) for a number outside the list and for a slot without a template.
    // A slot without a clip for its animator value spawns and ends at once.
    bool UseSkill(int n);
    // The release frame: the running slot spawns its skill and cools down.
    void OnSkill();
    // Ends the running skill (the animator left its skill state): back to idle,
    // a moving skill's layer off, the agent's avoidance priority back to 1.
    void OnSkillEnd();
    // Spawns a skill from this character at the mount point of the
    // template's type, aimed at the attack target.
    void SpawnSkill(const engine::Template& skill, std::shared_ptr<SkillArgs> args);
    void SpawnSkillAtMp(const engine::Template& skill, MountPointType mp);
    // Shows the template's gather effect on the character.
    void ShowGatherEffect(const engine::Template& skill);
    void ShowGatherEffect(const SkillTemplateValues& values);
    // Spawns every passive slot's skill (once, when the character starts).
    void StartPassisiveSkill();

    // The transform of a mount point, or null when the character has none of that type.
    engine::Transform* GetMountPoint(MountPointType type) const;
    // The slot of a 1-based number, or null.
    CharacterSkillSlot* Slot(int n);

    static void describe(engine::TypeBuilder<CharacterSkill>& t);

protected:
    void on_create() override;
    void on_start() override;
    // While the level runs: cool-downs, and a running skill that faces its
    // target turns toward it.
    void on_update() override;

private:
    struct Gather {
        engine::Handle<engine::Object> effect;
        std::uint32_t life = 0;
        // The scripts and agent switched off, switched on again when it goes back.
        std::vector<engine::Handle<engine::Component>> disabled;
    };
    void NumberAnimations();
    void ReturnGather(const Gather& gather);
};

}  // namespace Game
