#pragma once
// The rows of the small side tables: elite kinds ("EliteData"), difficulty
// degrees ("Diffuse"), loading hints ("Hint"), kill-streak bonuses ("Dribble")
// and player levels ("PlayerLevel").
#include <cstdint>
#include <string>
#include <vector>

#include "client/data/data_enums.h"
#include "client/data/table_rows.h"

namespace GameClient {

class ModSkill;
class SkillData;

class EliteData {
public:
    // "ID", "Name", "Description", "Prefix", "Skill", "HPTime", "AttackPowerTimes";
    // skill ids the skill table lacks are logged and left out.
    EliteData(const TableRows& row, const ModSkill* skills);

    // The EliteType value of the kind.
    std::int32_t ID = 0;
    std::string Name;
    std::string Description;
    // Title before the monster's name on its health bar.
    std::string Prefix;
    std::vector<SkillData*> skills;
    float HPTime = 1;
    float AttackPowerTime = 1;
};

struct DiffuseData {
    explicit DiffuseData(const TableRows& row);
    std::int32_t ID = 0;
    float Degree = 0;
};

struct HintData {
    explicit HintData(const TableRows& row);
    std::int32_t ID = 0;
    std::string Content;
};

struct DribbleData {
    explicit DribbleData(const TableRows& row);
    // The tier: a kill streak rounded down to a multiple of 10.
    std::int32_t BatterCount = 0;
    BonusType type = BonusType::Damage;
    // Bonus in percent on the hero's weapon damage during the combo window.
    float BonusCount = 0;
    std::string ComboPrompt;
};

struct PlayerLevelData {
    explicit PlayerLevelData(const TableRows& row);
    std::int32_t Level = 0;
    // The experience that must be exceeded to leave the level.
    std::int32_t Exp = 0;
};

}  // namespace GameClient
