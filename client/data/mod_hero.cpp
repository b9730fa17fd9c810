/*
 * Loads the hero rows, giving each kept row a level-1 record and its template, and then answers
 * queries by filtering those rows. Two kinds of record are in use: the one stored in the row,
 * which UnlockHero changes, and new ones, made for a reset, a met unlock rule or an ad. Ownership
 * is read from the player's MyHeros, not from the row.
 */
#include "client/data/mod_hero.h"

#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/data/template_preload.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace GameClient {

void ModHero::InitData(JsonLiteDB& db) {
    // The emplace below does not replace an entry, so templates of an earlier load have to go
    // first.
    preLoadGos.clear();
    const ModSkill* skills = Client::Skill();
    const ModWeapon* weapons = Client::Weapon();
    TemplatePreload templates(*this);
    heros.Load(
        db, "HeroData", "ID",
        [&](const TableRows& rows) {
            // Other types return a null pointer here, before a record or a template is made for
            // them.
            auto hero = std::make_unique<HeroData>(rows, skills, weapons);
            // Assistant heroes are not kept.
            if (hero->Type != HeroType::MainHero && hero->Type != HeroType::Monster) return decltype(hero)();
            hero->MyHeroInfo = std::make_shared<HeroInfo>(*hero, 1);
            const std::string path = hero->TemplatePath();
            // Rows with the same path share the first entry; a path without a template gets none.
            if (auto found = templates.Load(path)) preLoadGos.emplace(path, std::move(found));
            return hero;
        },
        [](const HeroData& hero) { return hero.ID; });
    templates.Report("HeroData");
}

void ModHero::ResetData() {
    PlayerInfo* player = Client::Player();
    if (!player) return;
    if (player->SavePoint) player->SavePoint->MyHeros.Clear();
    player->MyHeros.Clear();
    // Looked up after the clearing, so without this row the player's hero list stays empty.
    HeroData* row = Item(8002);
    if (!row) return;
    // A new record, not the row's MyHeroInfo; the same one goes to the save point, the player and
    // MyHeros before it is equipped.
    auto hero = std::make_shared<HeroInfo>(*row, 1);
    if (player->SavePoint) player->SavePoint->MainHeroInfo = hero;
    player->MainHeroInfo = hero;
    player->MyHeros.Set(row->ID, hero);
    hero->Euquip({});
}

std::vector<HeroData*> ModHero::GetAllHeros(bool includeEnemy) const {
    std::vector<HeroData*> list;
    for (HeroData* row : heros.All())
        if (includeEnemy || row->Type != HeroType::Monster) list.push_back(row);
    return list;
}

std::vector<HeroData*> ModHero::GetHeroExceptMonster() const { return GetAllHeros(false); }

std::vector<HeroData*> ModHero::GetHeroByType(HeroType type) const {
    std::vector<HeroData*> list;
    for (HeroData* row : heros.All())
        if (row->Type == type) list.push_back(row);
    return list;
}

std::shared_ptr<const engine::Template> ModHero::GetPreLoadGameObject(const std::string& name) const {
    if (const auto it = preLoadGos.find(name); it != preLoadGos.end()) return it->second;
    // A name that is no valid path ends here and never reaches the resource loader.
    if (!engine::is_valid_resource_path(name)) return nullptr;
    return world().resources().load<engine::Template>(name);
}

bool ModHero::CheckHeroUnlock(HeroData& hero) {
    PlayerInfo* player = Client::Player();
    if (!player) return false;
    // An owned hero returns early, so no second record is made for it.
    if (player->MyHeros.Contains(hero.ID)) return true;
    // Starts false, so an unlock type outside the cases below stays locked.
    bool met = false;
    switch (hero.UnlockType) {
        case HeroUnlockType::Survial: met = player->MaxSurvivalWave >= hero.UnlockValue; break;
        case HeroUnlockType::Story:
            // No current level counts as 0. With UnlockValue 7005, level 7003 fails and 7005
            // passes.
            met = (player->CurrentLevel ? player->CurrentLevel->ID : 0) >= hero.UnlockValue;
            break;
        case HeroUnlockType::None: met = true; break;
        case HeroUnlockType::Coin:
        case HeroUnlockType::Diamond: met = false; break;
    }
    if (!met) return false;
    std::make_shared<HeroInfo>(hero, 1)->UnLock();
    return true;
}

// Needs a row with its record set, as InitData does for each row it keeps.
void ModHero::UnlockHero(HeroData& data) { data.MyHeroInfo->UnLock(); }

bool ModHero::UnlockHeroByAd(HeroData& _heroData) {
    // Neither UnlockType nor ownership is checked here.
    std::make_shared<HeroInfo>(_heroData, 1)->UnLock();
    return true;
}

}  // namespace GameClient
