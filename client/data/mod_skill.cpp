/*
 * Loads the skill rows with their templates and records, then sorts two of the skill types into
 * lists of their own. Those lists hold plain pointers to rows owned by allSkills, so they are
 * rebuilt with each load. The shop queries split a list into three groups by the state of each
 * row's MySkillInfo, order the groups and join them.
 */
#include "client/data/mod_skill.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/data/item_data.h"
#include "client/data/mod_item.h"
#include "client/data/template_preload.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"

namespace GameClient {

void ModSkill::InitData(JsonLiteDB& db) {
    // The emplace below keeps an existing entry, so templates of an earlier load are dropped
    // first.
    preloadSkill.clear();
    const ModItem* items = Client::Item();
    TemplatePreload templates(*this);
    allSkills.Load(
        db, "SkillData", "ID",
        [&](const TableRows& rows) {
            auto skill = std::make_unique<SkillData>(rows, items);
            // The map key includes the "skill/" prefix, so GetPreloadSkill needs the full path,
            // not the bare Prefab.
            const std::string path = "skill/" + skill->Prefab;
            if (auto found = templates.Load(path)) preloadSkill.emplace(path, std::move(found));
            skill->MySkillInfo = std::make_shared<SkillInfo>(*skill, 1);
            return skill;
        },
        [](const SkillData& skill) { return skill.ID; });
    templates.Report("SkillData");
    heroSkills.clear();
    magicPropSkills.clear();
    // Runs after the load, in table order; the shop lists rely on that order for ties. Skills of
    // other types are in allSkills only.
    for (SkillData* row : allSkills.All()) {
        if (row->Type == SkillType::MagicPropSkill) magicPropSkills.push_back(row);
        if (row->Type == SkillType::HeroSubWeapon) heroSkills.push_back(row);
    }
}

void ModSkill::ResetData() {
    PlayerInfo* player = Client::Player();
    if (!player) return;
    if (player->SavePoint) player->SavePoint->MySkills.Clear();
    player->MySkills.Clear();
    // Looked up after the clearing, so without this row the player's skill list stays empty.
    SkillData* row = Item(4002);
    if (!row) return;
    auto skill = std::make_shared<SkillInfo>(*row, 1);
    // The charges are set first, so unlocking and equipping work on a record that already holds 5.
    skill->SetNumber(5);
    skill->UnLock();
    skill->Euquip({});
}

std::shared_ptr<const engine::Template> ModSkill::GetPreloadSkill(const std::string& name) const {
    const auto it = preloadSkill.find(name);
    return it == preloadSkill.end() ? nullptr : it->second;
}

namespace {

// A skill without an item row has price 0 and sorts before the priced ones.
bool ByItemPrice(const SkillData* x, const SkillData* y) { return ItemPriceOf(x->ID) < ItemPriceOf(y->ID); }

std::vector<SkillData*> Joined(std::vector<SkillData*> first, const std::vector<SkillData*>& second,
                               const std::vector<SkillData*>& third) {
    first.insert(first.end(), second.begin(), second.end());
    first.insert(first.end(), third.begin(), third.end());
    return first;
}

}  // namespace

std::vector<SkillData*> ModSkill::GetHeroSubWeaponSkills() const {
    std::vector<SkillData*> equipped, charged, empty;
    // Being equipped is tested first: an equipped weapon with 0 charges still goes in the first
    // group, ahead of an unequipped one with 3. Each row has its record from InitData.
    for (SkillData* row : heroSkills) {
        const SkillInfo& info = *row->MySkillInfo;
        (info.Equiped() ? equipped : info.Number() > 0 ? charged : empty).push_back(row);
    }
    // The sorts are stable, so rows of equal price keep their table order.
    std::stable_sort(equipped.begin(), equipped.end(), ByItemPrice);
    // Charged weapons compare by their record's upgrade price: 20 comes before 50, whatever their
    // item prices are.
    std::stable_sort(charged.begin(), charged.end(), [](const SkillData* x, const SkillData* y) {
        return x->MySkillInfo->UpgradePrice < y->MySkillInfo->UpgradePrice;
    });
    std::stable_sort(empty.begin(), empty.end(), ByItemPrice);
    return Joined(std::move(equipped), charged, empty);
}

std::vector<SkillData*> ModSkill::GetMagicPropSkills() const {
    std::vector<SkillData*> equipped, owned, others;
    for (SkillData* row : magicPropSkills) {
        const SkillInfo& info = *row->MySkillInfo;
        (info.Equiped() ? equipped : info.Unlocked ? owned : others).push_back(row);
    }
    // Only this group is sorted; the other two keep the table order in which the loop filled them.
    std::stable_sort(others.begin(), others.end(), ByItemPrice);
    return Joined(std::move(equipped), owned, others);
}

}  // namespace GameClient
