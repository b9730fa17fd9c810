#pragma once
// The rules that the story level and survival stage records share: the monsters
// of a wave and the drop of a kill.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/data/data_enums.h"
#include "client/data/item_data.h"
#include "client/data/level_layout.h"

namespace engine {
class Random;
}

namespace GameClient {

class HeroData;
class HeroInfo;

// The area at `index` of a layout, and the wave at `index` of an area; null
// when there is none (also for a null area).
const SpawnAreaData* AreaAt(const Level& layout, std::int32_t index);
const WaveData* WaveAt(const SpawnAreaData* area, std::int32_t index);
// The number of waves of an area; 0 for a null area.
std::int32_t WaveCountOf(const SpawnAreaData* area);

// The hero row of a monster id; null, with "[Client] Enemy ID <id> not found"
// logged, when the hero table lacks it.
HeroData* MonsterRow(std::int32_t id);

// A monster's record: the row's stats at `level`, one skill record at `level`
// per skill of the row, and its elite kind.
std::shared_ptr<HeroInfo> NewMonsterInfo(HeroData& row, std::int32_t level, EliteType type);

// The elite kinds above Boss take their elite row's factors: life becomes
// ceil(HPTime x life), attack power is multiplied by AttackPowerTime (not
// rounded), and the row's skills join at the record's level. A kind without a
// row keeps its values. Normal and Boss are left as they are.
void ApplyElite(HeroInfo& info);

// The drop of a kill of monster row `monsterId`: a roll r uniform in [0, 101];
// the first drop row of that monster with r < Probability, else the first row
// for any monster (DropMonster 0) with r < Probability; the count is drawn
// uniformly from Min to Max, both included. Nothing when no row is taken. A
// row of Probability p thus drops with the chance p / 101.
std::optional<GameReward> RollDrop(const std::vector<DropItem>& drops, std::int32_t monsterId, engine::Random& random);

}  // namespace GameClient
