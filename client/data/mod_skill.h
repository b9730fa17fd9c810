#pragma once
// The skill table "SkillData", with one shared skill record per row and each
// row's skill template loaded once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/row_table.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"

namespace engine {
class Template;
}

namespace GameClient {

class ModSkill : public ClientModule {
public:
    // Reads "SkillData" (the item module supplies the item rows) and loads the
    // templates "skill/" + Prefab.
    void InitData(JsonLiteDB& db) override;
    // The player's and the save point's skills become skill 4002 alone, owned,
    // equipped, with 5 charges.
    void ResetData() override;

    // The skill row; null when the table lacks it.
    SkillData* Item(std::int32_t SkillID) const { return allSkills.Item(SkillID); }
    SkillData* operator[](std::int32_t SkillID) const { return Item(SkillID); }
    // The preloaded skill template of a path ("skill/..."); null when there is
    // none. Nothing is loaded on demand.
    std::shared_ptr<const engine::Template> GetPreloadSkill(const std::string& name) const;
    // The sub-weapons as the shop lists them: equipped (by item price), then
    // unequipped with charges (by upgrade price), then without (by item price).
    std::vector<SkillData*> GetHeroSubWeaponSkills() const;
    // The magic props as the shop lists them: equipped and then owned ones in
    // table order, then the others by item price.
    std::vector<SkillData*> GetMagicPropSkills() const;

    RowTable<SkillData> allSkills;
    std::vector<SkillData*> heroSkills;
    std::vector<SkillData*> magicPropSkills;
    std::map<std::string, std::shared_ptr<const engine::Template>> preloadSkill;
};

}  // namespace GameClient
