/*
 * Keeps the bundle and show-point tables, decides at a show point whether a bundle is offered, and
 * grants reward items to the player. InitData fills both tables from the database; the two Update
 * methods replace their contents with server data, and the lookups read whichever was loaded last.
 * Reaching a show point leads from its show info to a bundle and on to ShopScreens, with care that
 * a level waiting at the boss start is resumed when no offer opens. Rewards take a separate path:
 * items are granted one by one, then saved, then shown.
 */
#include "services/spree/mod_spree.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "client/core/client.h"
#include "client/data/mod_item.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "foundation/security/player_prefs_aes.h"
#include "level/game/game_manager.h"
#include "services/spree/shop_screens.h"

namespace GameClient {

using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Security::PlayerPrefsAES;

void ModSpree::InitData(JsonLiteDB& db) {
    SpreeDatas.Load(
        db, "Spree", "ID", [](const TableRows& rows) { return std::make_unique<SpreeData>(rows); },
        [](const SpreeData& spree) { return spree.SpreeID; });
    // Keyed by the number of the show point, so BossLevelStart is stored under 4. GetSpreeShowInfo
    // casts in the same way, and UpdateSpreeShowInfos uses the array index as that number.
    SpreeShowInfos.Load(
        db, "SpreeShow", "ShowPoint", [](const TableRows& rows) { return std::make_unique<SpreeShowInfo>(rows); },
        [](const SpreeShowInfo& info) { return static_cast<std::int32_t>(info.Point); });
}

bool ModSpree::HasBought(std::int32_t payCode) {
    return PlayerPrefsAES::GetInt("HasBuySpree" + std::to_string(payCode), 0) == 1;
}

namespace {

void ResumeLevel() {
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->ResumeGame();
}

// The offer's dialog resumes a level paused at the boss start when it
// closes; one that cannot open would leave the level paused for good.
void Offer(ShowPoint point) {
    if (!ShopScreens::Current().ShowSpreeOffer() && point == ShowPoint::BossLevelStart) ResumeLevel();
}

}  // namespace

void ModSpree::OnArriveShowPoint(ShowPoint point) {
    engine::log::info("==>Arrive ShowPoint : " + std::string(ToString(point)));
    if (ShowSpree) {
        if (const SpreeShowInfo* info = GetSpreeShowInfo(point)) {
            // Stored before Offer, because ShowSpreeOffer takes no argument saying which point was
            // reached. Being a copy, it stays valid when UpdateSpreeShowInfos clears the table.
            CurrentShowInfo = *info;
            // The offer's dialog resumes a paused level when it closes.
            if (info->FreeSpreeID > 0) {
                // A free bundle goes before a paid one: with FreeSpreeID 7 and RMBSpreeID 3 this
                // call is the one made, and neither the bundle table nor HasBought is consulted.
                Offer(point);
                return;
            }
            if (info->RMBSpreeID > 0) {
                if (const SpreeData* spree = GetSpreeDataByID(info->RMBSpreeID)) {
                    // A bundle that cannot be bought again offers nothing.
                    const bool onOffer = spree->IsBuyMore || !HasBought(spree->CostInfo.PayCode);
                    if (onOffer) Offer(point);
                    else if (point == ShowPoint::BossLevelStart) ResumeLevel();
                    // Returns in both cases, since the level was either left to the offer or
                    // already resumed; falling through would resume it under an open dialog.
                    return;
                }
            }
        }
    }
    // Reached when the display is off, the point has no show info, neither ID is above 0, or the
    // paid ID has no bundle.
    if (point == ShowPoint::BossLevelStart) ResumeLevel();
}

SpreeShowInfo* ModSpree::GetSpreeShowInfo(ShowPoint point) const {
    SpreeShowInfo* info = SpreeShowInfos.Item(static_cast<std::int32_t>(point));
    if (!info) engine::log::info("==>No SpreeShowInfo For Point : " + std::string(ToString(point)));
    return info;
}

SpreeData* ModSpree::GetSpreeDataByID(std::int32_t id) const {
    SpreeData* spree = SpreeDatas.Item(id);
    if (!spree) engine::log::info("==>No SpreeData For ID : " + std::to_string(id));
    return spree;
}

std::vector<SpreeData*> ModSpree::GetAllSpreeData() const {
    std::vector<SpreeData*> list;
    for (SpreeData* spree : SpreeDatas.All())
        if (spree->CostInfo.CostType == CostType::RMB && (spree->IsBuyMore || !HasBought(spree->CostInfo.PayCode)))
            list.push_back(spree);
    // Stable, so bundles with equal Sort keep the order All() gave: Sort 2, 1, 2 for A, B, C
    // results in B, A, C.
    std::stable_sort(list.begin(), list.end(),
                     [](const SpreeData* a, const SpreeData* b) { return a->Sort < b->Sort; });
    return list;
}

void ModSpree::GetAllReward(const std::vector<AwardItem>& items) {
    // Every item is granted, however many: purchases and redeem codes may
    // deliver more than a bundle's three.
    for (const AwardItem& item : items) GetReward(item);
    Client::Save(true);
    ShopScreens& screens = ShopScreens::Current();
    screens.UpdateTopBoard();
    screens.UpdateGamePlayBoard();
    // The list must be set before ShowBuySuccessTips, which takes no items and shows the shared
    // list.
    screens.SetRewardItems(items);
    screens.ShowBuySuccessTips();
    screens.SpreeDialogRewardConfirm();
}

void ModSpree::GetReward(const AwardItem& item) {
    PlayerInfo* player = Client::Player();
    const ModItem* itemTable = Client::Item();
    const ItemData* row = itemTable ? itemTable->Item(item.ItemID) : nullptr;
    if (!row) {
        engine::log::warning("[Spree] No item " + std::to_string(item.ItemID) + ": nothing granted");
        return;
    }
    // A negative amount would take instead of give.
    if (item.Amount <= 0) {
        engine::log::warning("[Spree] Item " + std::to_string(item.ItemID) + " with amount " +
                             std::to_string(item.Amount) + ": nothing granted");
        return;
    }
    if (!player) return;
    const ModSkill* skills = Client::Skill();
    const ModWeapon* weapons = Client::Weapon();
    switch (row->Type) {
        case ItemType::Coin: player->GetCoin(item.Amount, true); break;
        case ItemType::Diamond: player->GetDiamond(item.Amount); break;
        case ItemType::SubWeapon:
            // An owned sub-weapon grows by Amount in the player's own entry; the skill table is
            // needed just for a first grant.
            if (std::shared_ptr<SkillInfo>* owned = player->MySkills.Find(item.ItemID)) {
                engine::log::info("[Spree] Sub-weapon " + std::to_string(item.ItemID) + " gains " +
                                  std::to_string(item.Amount));
                (*owned)->GetSkill(item.Amount);
            } else if (SkillData* skill = skills ? skills->Item(item.ItemID) : nullptr) {
                // Added first, so that the save the growth writes holds it. A
                // skill among the player's is owned (as the next start reads
                // it back): the granted charges can be used at once.
                player->MySkills.Add(item.ItemID, skill->MySkillInfo);
                skill->MySkillInfo->Unlocked = true;
                skill->MySkillInfo->GetSkill(item.Amount);
            } else {
                engine::log::warning("[Spree] No skill row " + std::to_string(item.ItemID));
            }
            break;
        case ItemType::MainWeapon:
            // A main weapon is either owned or not, so a repeated grant changes nothing and Amount
            // has no effect: 1 and 5 give the same.
            if (player->MyWeapons.Contains(item.ItemID)) break;
            if (WeaponData* weapon = weapons ? weapons->Item(item.ItemID) : nullptr) {
                weapon->MyWeaponInfo->UnLock();
                player->MyWeapons.Add(item.ItemID, weapon->MyWeaponInfo);
            } else {
                engine::log::warning("[Spree] No weapon row " + std::to_string(item.ItemID));
            }
            break;
        case ItemType::MagicWeapon:
            // Magic weapons share MySkills and the skill table with sub-weapons, but a second
            // grant adds no charges.
            if (player->MySkills.Contains(item.ItemID)) break;
            if (SkillData* skill = skills ? skills->Item(item.ItemID) : nullptr) {
                skill->MySkillInfo->UnLock();
                player->MySkills.Add(item.ItemID, skill->MySkillInfo);
            } else {
                engine::log::warning("[Spree] No skill row " + std::to_string(item.ItemID));
            }
            break;
        default: break;
    }
}

void ModSpree::UpdateSpreeDatas(const JArray& array) {
    if (array.Count() == 0) return;
    // The old bundles go before the new ones are parsed, so an array with only malformed elements
    // leaves the table empty. Pointers from GetSpreeDataByID and GetAllSpreeData must not be used
    // past this line.
    SpreeDatas.Clear();
    for (const auto& element : array) {
        const auto json = element->GetObject();
        try {
            if (!json) throw std::invalid_argument("not an object");
            auto spree = std::make_unique<SpreeData>(*json);
            // Read before the move: the order in which arguments are evaluated is not fixed, and
            // spree is null once moved from.
            const std::int32_t id = spree->SpreeID;
            if (!SpreeDatas.Add(id, std::move(spree)))
                engine::log::warning("[Spree] Bundle " + std::to_string(id) + " given twice");
        } catch (const std::exception& e) {
            engine::log::warning(std::string("[Spree] Server bundle skipped: ") + e.what());
        }
    }
}

void ModSpree::UpdateSpreeShowInfos(const JArray& array) {
    if (array.Count() == 0) return;
    isGetDataFormServer = true;
    SpreeShowInfos.Clear();
    // The index is the show point's number, so a skipped element does not shift later ones:
    // [[0,5], "x", [3,0]] fills points 0 and 2 and leaves 1 without show info.
    for (std::int32_t index = 0; index < array.Count(); ++index) {
        const auto pair = array[index]->GetArray();
        const auto freeId = pair && pair->Count() >= 2 ? (*pair)[0]->GetInt() : std::nullopt;
        const auto rmbId = pair && pair->Count() >= 2 ? (*pair)[1]->GetInt() : std::nullopt;
        if (!freeId || !rmbId) {
            engine::log::warning("[Spree] Server show point " + std::to_string(index) +
                                 " skipped: not [free id, paid id]");
            continue;
        }
        SpreeShowInfos.Add(index, std::make_unique<SpreeShowInfo>(static_cast<ShowPoint>(index), *freeId, *rmbId));
    }
}

}  // namespace GameClient
