/*
 * Turns the wave rows of a level layout into monster records and rolls what a kill drops. A run
 * record such as SurvivalInfo finds its wave through AreaAt and WaveAt, resolves the monster ids
 * with MonsterRow, builds a record with NewMonsterInfo and passes it to ApplyElite. That last step
 * multiplies the stats in place, so it must run once per record. The lookups answer null instead
 * of failing, and callers have to test for it.
 */
#include "client/game/run_rules.h"

#include <cmath>
#include <string>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/mod_elite.h"
#include "client/data/mod_hero.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/base/log.h"
#include "engine/system/random.h"

namespace GameClient {

const SpawnAreaData* AreaAt(const Level& layout, std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(layout.AreaData.size())) return nullptr;
    return &layout.AreaData[static_cast<std::size_t>(index)];
}

const WaveData* WaveAt(const SpawnAreaData* area, std::int32_t index) {
    if (!area || index < 0 || index >= WaveCountOf(area)) return nullptr;
    return &area->EnemyWaves[static_cast<std::size_t>(index)];
}

std::int32_t WaveCountOf(const SpawnAreaData* area) {
    return area ? static_cast<std::int32_t>(area->EnemyWaves.size()) : 0;
}

HeroData* MonsterRow(std::int32_t id) {
    const ModHero* heroes = Client::Hero();
    HeroData* row = heroes ? heroes->Item(id) : nullptr;
    if (!row) engine::log::error("[Client] Enemy ID " + std::to_string(id) + " not found");
    return row;
}

std::shared_ptr<HeroInfo> NewMonsterInfo(HeroData& row, std::int32_t level, EliteType type) {
    auto info = std::make_shared<HeroInfo>(row, level);
    info->EliteType = type;
    for (SkillData* skill : row.Skills)
        if (skill) info->Skills.push_back(std::make_shared<SkillInfo>(*skill, level));
    return info;
}

void ApplyElite(HeroInfo& info) {
    // The comparison relies on the order of the enum: a new kind placed above Boss gets scaled.
    if (info.EliteType <= EliteType::Boss) return;
    const ModElite* elites = Client::Elite();
    if (!elites) return;
    // Life is a whole number, so a fraction rounds up: a factor of 1.5 on 5 gives 7.5 and then 8.
    info.Life = static_cast<std::int32_t>(std::ceil(elites->HPTimeOf(info.EliteType) * static_cast<float>(info.Life)));
    for (SkillData* skill : elites->SkillsOf(info.EliteType))
        if (skill) info.Skills.push_back(std::make_shared<SkillInfo>(*skill, info.Level));
    info.AttackPower *= elites->AttackPowerTimeOf(info.EliteType);
}

std::optional<GameReward> RollDrop(const std::vector<DropItem>& drops, std::int32_t monsterId, engine::Random& random) {
    // One roll serves both passes: with 40, a monster's own row of 30 fails, yet a row of 50 for
    // any monster is still taken.
    const float roll = random.range(0.0f, 101.0f);
    const DropItem* taken = nullptr;
    for (const DropItem& d : drops)
        if (d.DropMonster == monsterId && roll < static_cast<float>(d.Probability)) {
            taken = &d;
            break;
        }
    if (!taken)
        for (const DropItem& d : drops)
            if (d.DropMonster == 0 && roll < static_cast<float>(d.Probability)) {
                taken = &d;
                break;
            }
    if (!taken) return std::nullopt;
    // The upper end of range_int is exclusive: Min 2 and Max 4 draw from 2, 3 and 4.
    return GameReward(taken->ID, random.range_int(taken->Min, taken->Max + 1));
}

}  // namespace GameClient
