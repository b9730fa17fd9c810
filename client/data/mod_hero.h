#pragma once
// The hero table "HeroData": the main heroes and the monsters (assistant
// heroes are dropped), each with one shared hero record at level 1 and its
// character template loaded once. Also the unlock rules of heroes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/row_table.h"

namespace engine {
class Template;
}

namespace GameClient {

class ModHero : public ClientModule {
public:
    // Reads "HeroData" (the skill and weapon modules supply their rows) and
    // loads the templates "Hero/" + Prefab and "Enemy/" + Prefab.
    void InitData(JsonLiteDB& db) override;
    // The player's and the save point's heroes become hero 8002 alone, the
    // equipped main hero.
    void ResetData() override;

    // The kept row; null for an assistant hero or an id the table lacks.
    HeroData* Item(std::int32_t heroID) const { return heros.Item(heroID); }
    HeroData* operator[](std::int32_t heroID) const { return Item(heroID); }
    // The kept rows in table order, without the monsters unless asked.
    std::vector<HeroData*> GetAllHeros(bool includeEnemy) const;
    // The kept rows except monsters (the shop's hero list).
    std::vector<HeroData*> GetHeroExceptMonster() const;
    std::vector<HeroData*> GetHeroByType(HeroType type) const;
    // The preloaded template of a path; one not preloaded is loaded now (not
    // kept); null when there is none.
    std::shared_ptr<const engine::Template> GetPreLoadGameObject(const std::string& name) const;
    // Whether the player owns the hero, unlocking it first when its rule is met:
    // Survial by the best survival wave, Story by the current level id, None
    // always; Coin and Diamond heroes are bought, never unlocked here.
    bool CheckHeroUnlock(HeroData& hero);
    // Unlocks the row's shared record.
    void UnlockHero(HeroData& data);
    // A new level-1 record of the row, unlocked (the grant of a watched video).
    bool UnlockHeroByAd(HeroData& _heroData);

    RowTable<HeroData> heros;
    std::map<std::string, std::shared_ptr<const engine::Template>> preLoadGos;
};

}  // namespace GameClient
