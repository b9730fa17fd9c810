#pragma once
// Hero rows ("HeroData"): the heroes the player can lead and the monsters that
// level play spawns. Every kept row owns one shared record, MyHeroInfo.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/data/data_enums.h"
#include "client/data/table_rows.h"

namespace GameClient {

class HeroInfo;
class ModSkill;
class ModWeapon;
class SkillData;
class WeaponData;

class HeroData {
public:
    // The row. "Skills" and "Weapon" ids are looked up in `skills` and `weapons`;
    // an id those tables lack is logged and left out of the list.
    HeroData(const TableRows& row, const ModSkill* skills, const ModWeapon* weapons);
    // The developer test map's partial copy: ID, Name, DisplayScale, Prefab, the
    // three speeds and ranges, Life; price from the item row under the same id;
    // no skills or weapons, UnlockType None.
    static std::unique_ptr<HeroData> PartialCopy(const HeroData& other);

    // The template path: "Hero/" + Prefab for main heroes, "Enemy/" + Prefab otherwise.
    std::string TemplatePath() const;

    std::int32_t ID = 0;
    std::string Name;
    float DisplayScale = 0;
    std::string Prefab;
    HeroType Type = HeroType::MainHero;
    std::int32_t price = 0;
    std::int32_t Life_a = 0, Life_b = 0;
    float AttackPower_a = 0, AttackPower_b = 0;
    float AttackSpeed_a = 0, AttackSpeed_b = 0;
    float RunSpeed = 0;
    float WalkSpeed = 0;
    float AttackRange = 0;
    float HurtTime = 0;
    GameClient::BodyType BodyType = GameClient::BodyType::Stone;
    float CritRate_a = 0, CritRate_b = 0;
    std::string DeadWord;
    std::string Abstract;
    HeroUnlockType UnlockType = HeroUnlockType::None;
    std::int32_t UnlockValue = 0;
    std::string UnlockDesc;
    // Experience for a kill; 0 and 0 for an empty cell.
    std::int32_t Exp_a = 0, Exp_b = 0;
    std::vector<SkillData*> Skills;
    std::vector<WeaponData*> Weapons;
    std::shared_ptr<HeroInfo> MyHeroInfo;

private:
    HeroData() = default;
};

}  // namespace GameClient
