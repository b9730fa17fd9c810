/*
 * Builds a hero row from its table cells and turns the skill and weapon ids it lists into pointers
 * to rows of those tables, so both tables have to be filled before heroes are read. A null module
 * makes each of its ids count as not found. A second, private route builds the reduced copy field
 * by field, taking its price from the item table.
 */
#include "client/data/hero_data.h"

#include "client/core/client.h"
#include "client/data/item_data.h"
#include "client/data/mod_item.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"

namespace GameClient {

HeroData::HeroData(const TableRows& row, const ModSkill* skills, const ModWeapon* weapons) {
    ID = row.Int("ID");
    Name = row.String("Name");
    DisplayScale = row.Float("DisplayScale");
    Prefab = row.String("Prefab");
    Type = row.Enum<HeroType>("Type");
    // The enum is qualified because inside the class the member BodyType hides the type of the
    // same name.
    BodyType = row.Enum<GameClient::BodyType>("BodyType");
    DeadWord = row.String("DeadWord");
    Abstract = row.String("Abstract");
    UnlockType = row.Enum<HeroUnlockType>("UnlockType");
    UnlockValue = row.Int("UnlockValue");
    UnlockDesc = row.String("UnlockDesc");
    row.IntPairOrZero("Exp").into(Exp_a, Exp_b);
    const std::string owner = "HeroData " + std::to_string(ID);
    Skills = LookUpRows<SkillData>(row.IdList("Skills"), owner, "skill",
                                   [&](std::int32_t id) { return skills ? skills->Item(id) : nullptr; });
    Weapons = LookUpRows<WeaponData>(row.IdList("Weapon"), owner, "weapon",
                                     [&](std::int32_t id) { return weapons ? weapons->Item(id) : nullptr; });
    row.IntPair("Life").into(Life_a, Life_b);
    row.FloatPair("AttackPower").into(AttackPower_a, AttackPower_b);
    row.FloatPair("AttackSpeed").into(AttackSpeed_a, AttackSpeed_b);
    row.FloatPair("CritRate").into(CritRate_a, CritRate_b);
    RunSpeed = row.Float("RunSpeed");
    WalkSpeed = row.Float("WalkSpeed");
    AttackRange = row.Float("AttackRange");
}

std::unique_ptr<HeroData> HeroData::PartialCopy(const HeroData& other) {
    // Plain new, since std::make_unique cannot reach the private default constructor.
    std::unique_ptr<HeroData> copy(new HeroData());
    copy->ID = other.ID;
    copy->Name = other.Name;
    copy->DisplayScale = other.DisplayScale;
    copy->Prefab = other.Prefab;
    copy->RunSpeed = other.RunSpeed;
    copy->WalkSpeed = other.WalkSpeed;
    copy->AttackRange = other.AttackRange;
    copy->Life_a = other.Life_a;
    copy->Life_b = other.Life_b;
    // The price stays 0 when there is no item module or no item row under the hero's id.
    if (const ModItem* items = Client::Item())
        if (const ItemData* item = items->Item(other.ID)) copy->price = item->price;
    return copy;
}

// Only MainHero gets "Hero/"; an AssistantHero shares the "Enemy/" folder with monsters.
std::string HeroData::TemplatePath() const { return (Type == HeroType::MainHero ? "Hero/" : "Enemy/") + Prefab; }

}  // namespace GameClient
