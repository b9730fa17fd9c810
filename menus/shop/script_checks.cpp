/*
 * Adds text commands to the UI driver that let a script change the player's balances, open a menu
 * and check game state. Each handler parses the rest of its line, looks up the client, player,
 * save or running level at that moment, and compares what it finds with the expected words. A
 * mismatch or an absent object is reported by throwing DriverError; a check that passes returns
 * silently. Some checks read the live records and others the save file, so a script can tell a
 * changed record from a saved one.
 */
#include "menus/shop/script_checks.h"

#include <sstream>
#include <string>

#include "battle/characters/character_base.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "battle/skills/character_skill.h"
#include "client/core/client.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "client/save/save_file.h"
#include "engine/ui/ui_driver.h"
#include "level/game/game_manager.h"
#include "level/modes/game_mode_base.h"
#include "ui/base/ui_types.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;
using GameClient::Client;

// Turns an absent profile into a script error, so callers can use the reference without a null
// check.
GameClient::PlayerInfo& Player() {
    GameClient::PlayerInfo* player = Client::Player();
    if (!player) throw DriverError("no player profile");
    return *player;
}

// The save file as written, parsed.
nlohmann::ordered_json Save() {
    const GameClient::Client* client = Client::Ins;
    if (!client) throw DriverError("no client");
    // The file is read again on every call, so a check sees what is stored at that moment and not
    // the live records.
    return GameClient::SaveFile::ForClient(client->CacheFileName, client->OldCacheFileName).Read();
}

// The record of an id among the records of one of the save point's kinds (an object by id).
const nlohmann::ordered_json* Find(const nlohmann::ordered_json& list, const char* idName, long id) {
    if (!list.is_array() && !list.is_object()) return nullptr;
    // Iterating a JSON object yields its values, so the same loop serves an array of records and
    // an object keyed by id. Entries that are not objects or lack the id field are skipped, and
    // the first match wins. The returned pointer points into the list, which must outlive it.
    for (const auto& e : list)
        if (e.is_object() && e.contains(idName) && e[idName] == id) return &e;
    return nullptr;
}

}  // namespace

// The handlers capture nothing, so installing them needs no client or level yet; those are looked
// up when a command runs.
void InstallShopScriptChecks() {
    // give COINS DIAMONDS: adds to the balances (a developer grant).
    UiDriver::add_command("give", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        // A number left off the line stays 0: "give 500" grants 500 coins and 0 diamonds.
        long coins = 0, diamonds = 0;
        in >> coins >> diamonds;
        Player().GetCoin(static_cast<std::int32_t>(coins), false);
        Player().GetDiamond(static_cast<std::int32_t>(diamonds));
        // Saving comes after both grants, so one save covers both balances.
        Client::Save(false);
    });
    // show_menu NAME: the screen stack shows that menu.
    UiDriver::add_command("show_menu", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string name;
        in >> name;
        const std::optional<MenuType> menu = MenuTypeFromString(name);
        MainUIController* ui = MainUIController::Instance();
        // An unknown menu name and an absent controller end in the same error.
        if (!menu || !ui) throw DriverError("cannot show menu " + name);
        ui->Show(*menu);
    });
    // expect_weapon ID LEVEL [equipped|owned|locked]: the live record.
    UiDriver::add_command("expect_weapon", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        long id = 0, level = 0;
        std::string state;
        in >> id >> level >> state;
        GameClient::ModWeapon* weapons = Client::Weapon();
        GameClient::WeaponData* row = weapons ? weapons->Item(static_cast<std::int32_t>(id)) : nullptr;
        if (!row || !row->MyWeaponInfo) throw DriverError("no weapon " + std::to_string(id));
        const GameClient::WeaponInfo& w = *row->MyWeaponInfo;
        // Locked takes precedence: Equiped is asked only of an unlocked weapon.
        const std::string got = w.Unlocked ? (w.Equiped() ? "equipped" : "owned") : "locked";
        // The level is always compared, the state only when the line names one. For a weapon
        // equipped at level 5, "expect_weapon 3 5" passes, while "expect_weapon 3 5 owned" fails
        // because the state reads "equipped".
        if (w.Level != level || (!state.empty() && got != state))
            throw DriverError("weapon " + std::to_string(id) + " is level " + std::to_string(w.Level) + " " + got +
                              ", not " + rest);
    });
    // expect_saved_weapon ID LEVEL: the save file's record of an owned weapon.
    UiDriver::add_command("expect_saved_weapon", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        long id = 0, level = 0;
        in >> id >> level;
        // The parsed save is kept in a local because Find returns a pointer into it, which is used
        // below and in the error text.
        const nlohmann::ordered_json save = Save();
        const nlohmann::ordered_json* w = Find(save["Player"]["SavePoint"]["MainWeapon"], "WeaponID", id);
        if (!w || (*w)["Level"] != level)
            throw DriverError("the save holds " + (w ? w->dump() : std::string("no weapon ") + std::to_string(id)) +
                              ", not level " + std::to_string(level));
    });
    // expect_saved_balance COINS DIAMONDS: the save file's balances.
    UiDriver::add_command("expect_saved_balance", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        // The defaults are -1 and not 0, so a number left off the line does not pass as an
        // expected zero balance.
        long coins = -1, diamonds = -1;
        in >> coins >> diamonds;
        // This copies the player's part out of the temporary that Save returns, so it stays valid
        // for the comparison and the message.
        const nlohmann::ordered_json player = Save()["Player"];
        if (player["Coin"] != coins || player["Diamond"] != diamonds)
            throw DriverError("the save holds " + player["Coin"].dump() + " coins " + player["Diamond"].dump() +
                              " diamonds, not " + rest);
    });
    // expect_skill ID NUMBER [equipped|owned|locked]
    UiDriver::add_command("expect_skill", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        long id = 0, number = 0;
        std::string state;
        in >> id >> number >> state;
        GameClient::ModSkill* skills = Client::Skill();
        GameClient::SkillData* row = skills ? skills->Item(static_cast<std::int32_t>(id)) : nullptr;
        if (!row || !row->MySkillInfo) throw DriverError("no skill " + std::to_string(id));
        const GameClient::SkillInfo& s = *row->MySkillInfo;
        const std::string got = s.Unlocked ? (s.Equiped() ? "equipped" : "owned") : "locked";
        // The number must match exactly, while the state is again compared only when given.
        if (s.Number() != number || (!state.empty() && got != state))
            throw DriverError("skill " + std::to_string(id) + " has " + std::to_string(s.Number()) + " " + got +
                              ", not " + rest);
    });
    // expect_playing yes|no: whether level play runs (GameManager.GameStarted).
    UiDriver::add_command("expect_playing", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string want;
        in >> want;
        const std::string got = Games::GameManager::GameStarted ? "yes" : "no";
        // Only the exact words "yes" and "no" can match; a line without a word fails either way.
        if (got != want) throw DriverError("play running: " + got + ", not " + want);
    });
    // expect_level_hero WEAPON [SKILL_ID ...]: the running level's hero holds
    // the weapon of that template and has a skill slot of each id.
    UiDriver::add_command("expect_level_hero", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string weapon;
        in >> weapon;
        Games::GameManager* manager = Games::GameManager::Ins();
        auto* mode = manager ? manager->GetGameMode<Games::GameModeBase>() : nullptr;
        Game::CharacterBase* hero = mode ? mode->mainHero : nullptr;
        // An absent manager, mode or hero all lead here, since each lookup passes null on to the
        // next.
        if (!hero) throw DriverError("no hero in a running level");
        const Game::Weapon* held = hero->characterWeapon ? hero->characterWeapon->CurrentWeapon.get() : nullptr;
        // An empty hand reads as "nothing", so "expect_level_hero nothing" passes for a hero
        // without a current weapon.
        const std::string got = held ? held->object().name() : "nothing";
        if (got != weapon) throw DriverError("the hero holds " + got + ", not " + weapon);
        // Reads ids until one fails to parse, so a line with only a weapon checks no skills. Order
        // does not matter, and skills the hero has beyond those listed raise no error.
        for (long id = 0; in >> id;) {
            bool found = false;
            // Without a skill component every listed id counts as not found, and slots with no
            // skill info or data are passed over.
            if (hero->characterSkill)
                for (const Game::CharacterSkillSlot& slot : hero->characterSkill->Skills)
                    found = found || (slot.SkillInfo && slot.SkillInfo->Data && slot.SkillInfo->Data->ID == id);
            if (!found) throw DriverError("the hero has no skill " + std::to_string(id));
        }
    });
    // expect_hero ID owned|locked|main
    UiDriver::add_command("expect_hero", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        long id = 0;
        std::string want;
        in >> id >> want;
        GameClient::PlayerInfo& p = Player();
        std::string got = p.MyHeros.Contains(static_cast<std::int32_t>(id)) ? "owned" : "locked";
        // Main overrides the result above, so "owned" fails for the hero currently set as main
        // even when MyHeros contains it.
        if (p.MainHeroInfo && p.MainHeroInfo->Data && p.MainHeroInfo->Data->ID == id) got = "main";
        if (got != want) throw DriverError("hero " + std::to_string(id) + " is " + got + ", not " + want);
    });
}

}  // namespace UI
