/*
 * Adds the driver commands that play through whole levels: gathering pick-ups, waiting for a level
 * or a menu, buying upgrades and surviving until the hero falls. The waits go through PlayUntil,
 * which tests a condition, watches for the failure board and the time limit, and then steps one
 * frame. Time is counted in frames of fixed length, so limits are in game time, not wall time.
 * Level, menu and hero are read afresh from the running game by small helpers, which also build
 * the text that tells where a failed wait got stuck.
 */
#include "app/chapter_script_commands.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_move.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/combat/weapon.h"
#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/modes/survival_script_commands.h"
#include "level/pickups/drop_item.h"
#include "ui/base/ui_types.h"
#include "ui/stack/main_ui_controller.h"

namespace game_app {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// The step for every frame played here, so frame counts stand for time: 60 are one second, 300 are
// five.
constexpr float kFrame = 1.0f / 60.0f;

// The run's current story level; 0 outside one.
int RunLevel() {
    // The cast gives null for a map that is not a LevelInfo, so other kinds of run report 0 as
    // well.
    const GameClient::ModGame* game = GameClient::Client::Game();
    const auto* level = game ? dynamic_cast<const GameClient::LevelInfo*>(game->MapInfo.get()) : nullptr;
    return level && level->Data ? level->Data->ID : 0;
}

// Given as text so that it compares directly with the menu name in a script; "none" stands for a
// missing controller.
std::string TopMenu() {
    const UI::MainUIController* ui = UI::MainUIController::Instance();
    return ui ? std::string(UI::ToString(ui->CurrentMenuType())) : std::string("none");
}

// Where the run stands, for a failing wait.
std::string Where() {
    // Each part is added only if its object exists, so this can be called at any point of a run,
    // even with no hero or area.
    std::string s = "level " + std::to_string(RunLevel());
    if (const Games::SpawnAreaManager* areas = Games::SpawnAreaManager::Ins())
        if (const Games::SpawnArea* area = areas->CurrentSpawnArea()) s += " (" + area->name() + ")";
    const Game::CharacterBase* hero = Game::Hero::MainHero();
    const Game::CharacterHealth* health = hero ? hero->characterHealth : nullptr;
    auto at = [](const Game::CharacterBase& c) {
        const engine::Vector3 p = c.Position();
        char text[64];
        std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<double>(p.z));
        return std::string(text);
    };
    if (health) s += ", the hero at " + std::to_string(health->HP) + "/" + std::to_string(health->MaxHP) + " HP";
    if (hero) s += " at " + at(*hero);
    // What the hero is doing: a wait that runs out with the hero alive is a stall.
    if (const Game::CharacterAttack* attack = hero ? hero->characterAttack : nullptr) {
        // The handle is resolved once, so the null test and the uses below concern the same
        // pointer.
        const Game::CharacterBase* target = attack->Target.get();
        s += attack->IsAttacking ? ", shooting" : ", not shooting";
        if (target) {
            char text[96];
            // The distance counts height too. A long object name is cut to fit the buffer, not
            // written past it.
            std::snprintf(text, sizeof text, " at %s %.1f m away%s", target->object().name().c_str(),
                          static_cast<double>((target->Position() - hero->Position()).length()),
                          attack->IsTargetOnAttackRange() ? ", in range" : ", out of range");
            s += text;
        }
    }
    int living = 0;
    std::string where;
    // Every living enemy is counted but only the first three are described, to keep the line
    // short: with five alive it says 5 and lists three.
    for (const auto& handle : Game::CharacterManager::Enemies)
        if (const Game::CharacterBase* enemy = handle.get(); enemy && enemy->IsAlive())
            if (++living <= 3) {
                where += " " + enemy->object().name() + " " + at(*enemy);
                if (const Game::CharacterHealth* life = enemy->characterHealth)
                    where += " " + std::to_string(life->HP) + " HP";
            }
    s += ", " + std::to_string(living) + " enemies alive" + (living ? ":" + where : "") + ", menu " + TopMenu();
    return s;
}

// For a wait that ran out with the hero alive: what a second more of play shows
// of the hero's gun (shots fired, reloading) and of its target's life.
std::string OneMoreSecond(UiDriver& driver) {
    const Game::CharacterBase* hero = Game::Hero::MainHero();
    const Game::CharacterWeapon* hand = hero ? hero->characterWeapon : nullptr;
    // Null for an empty hand and for a weapon of another kind, as only a BulletWeapon counts its
    // shots and clip.
    const auto* gun = hand ? dynamic_cast<const Game::BulletWeapon*>(hand->CurrentWeapon.get()) : nullptr;
    // By handle: the target may be gone a second later.
    const engine::Handle<Game::CharacterBase> target =
        hero && hero->characterAttack ? hero->characterAttack->Target : engine::Handle<Game::CharacterBase>{};
    // Resolves the handle at each call; -1 marks a target that is gone or has no health, apart
    // from one at 0 HP.
    auto life = [&] {
        const Game::CharacterBase* t = target.get();
        return t && t->characterHealth ? t->characterHealth->HP : -1;
    };
    // Taken before the step, as the report gives the difference over that second.
    const int shots = gun ? gun->ShotsFired : 0, before = life();
    // Moves the game on by one second, so this belongs only where the run is about to fail.
    driver.step(60, kFrame);
    if (!gun) return "the hero holds no bullet gun";
    return "in a second more the gun fired " + std::to_string(gun->ShotsFired - shots) + " shots" +
           (hand->isReloading ? " (reloading)" : "") + ", clip " + std::to_string(gun->BulletClipNumer) +
           ", the target's HP " + std::to_string(before) + " -> " + std::to_string(life());
}

float Seconds(std::istringstream& in, const char* command) {
    std::string word;
    // A line that ends here means the default of 300 seconds.
    if (!(in >> word)) return 300;
    try {
        std::size_t used = 0;
        const float s = std::stof(word, &used);
        // Requiring the whole word to be used rejects "12s", which stof alone would read as 12.
        // NaN fails the comparisons, and text that stof cannot read or hold throws; all of these
        // end in the error below.
        if (used == word.size() && s > 0 && s <= 3600) return s;
    } catch (const std::exception&) {
    }
    throw DriverError(std::string(command) + " takes seconds from 0 to 3600, got '" + word + "'");
}

// The free revive of the failure board (a video), clicked as a player would;
// false when none is offered.
bool ReviveForFree(UiDriver& driver) {
    static const char* const kVideo = "UI/MenuRoot/GameFailureBoard/Background/Video";
    // The object is looked for first, so that visibility is asked only of one that exists.
    if (!driver.find(kVideo) || !driver.visible(kVideo)) return false;
    driver.click(kVideo);
    // Both are needed: the menu must be back at Game and the hero alive, or the wait would go on
    // in a half-finished revive.
    auto standing = [] {
        const Game::CharacterBase* hero = Game::Hero::MainHero();
        return TopMenu() == "Game" && hero && hero->IsAlive();
    };
    // Gives the revive up to 600 frames, ten seconds, and stops as soon as the hero stands.
    for (int frame = 0; frame < 600 && !standing(); ++frame) driver.step(1, kFrame);
    // Asked once more because the loop ends after its last step without testing; false thus also
    // means a revive that did not finish in time.
    return standing();
}

// Runs frames until `done`; on the hero's failure board (unless
// `failureAllowed`) takes a free revive when `revive` allows and one is left,
// else fails; fails after `seconds` of game time.
void PlayUntil(UiDriver& driver, float seconds, bool failureAllowed, bool revive, const std::string& what,
               const std::function<bool()>& done) {
    // 300 seconds make about 18000 frames.
    const int frames = static_cast<int>(seconds / kFrame);
    int level = RunLevel();
    for (int frame = 0;; ++frame) {
        // Only a change of level is logged, with the time since this wait began; the level at the
        // start is not.
        if (const int now = RunLevel(); now != level) {
            level = now;
            const Game::CharacterBase* hero = Game::Hero::MainHero();
            const Game::CharacterHealth* health = hero ? hero->characterHealth : nullptr;
            char line[128];
            std::snprintf(line, sizeof line, "[Test] level %d after %.1f s, the hero at %d/%d HP", now,
                          static_cast<double>(frame * kFrame), health ? health->HP : 0, health ? health->MaxHP : 0);
            engine::log::info(line);
        }
        // Tested before the failure and the time limit, so a condition that already holds costs no
        // frame and wins over a fall in the same frame. It is called once per frame, which
        // survival_until_fall relies on for its counting.
        if (done()) return;
        if (!failureAllowed && TopMenu() == "GameFailure") {
            // Taken before the revive, which would change the health and the menu that it
            // describes.
            const std::string fell = Where();
            // Without the revive option the button is never clicked. After a revive the wait goes
            // on with the same time limit, and a later fall may be revived again if the board
            // offers it.
            if (!revive || !ReviveForFree(driver)) throw DriverError("the hero fell before " + what + ": " + fell);
            engine::log::info("[Test] revived for free, fallen in " + fell);
        }
        if (frame >= frames)
            throw DriverError("no " + what + " after " + std::to_string(static_cast<int>(seconds)) + " s: " + Where() +
                              "; " + OneMoreSecond(driver));
        driver.step(1, kFrame);
    }
}

// "[SECONDS] [revive]" after a wait's target.
void WaitOptions(std::istringstream& in, const char* command, float& seconds, bool& revive) {
    // Set here, so the callers' own start values do not matter.
    seconds = 300;
    revive = false;
    // The words may come in either order, as in "60 revive" or "revive 60"; of several numbers the
    // last one counts.
    for (std::string word; in >> word;) {
        if (word == "revive") {
            revive = true;
            continue;
        }
        // The single word gets a stream of its own so that Seconds checks it and names the command
        // in its error. Its default cannot apply, as the word is not empty.
        std::istringstream number(word);
        seconds = Seconds(number, command);
    }
}

// Pick-ups lying in the scene that can still be taken.
std::vector<Games::DropItem*> OpenDrops(const engine::World& world) {
    // These are plain pointers into the scene, so the list is meant for use before the next step;
    // hero_to_drops asks for a new one on each pass.
    std::vector<Games::DropItem*> open;
    for (Games::DropItem* drop : world.live_components<Games::DropItem>())
        if (const engine::BoxCollider* box = drop->box.get(); !drop->Taken() && box && box->enabled())
            open.push_back(drop);
    return open;
}

}  // namespace

void InstallChapterScriptCommands() {
    // The hero is moved onto every pick-up lying about in turn, each taken by the
    // hero's own contact with it.
    UiDriver::add_command("hero_to_drops", [](UiDriver& driver, const std::string&) {
        Game::CharacterBase* hero = Game::Hero::MainHero();
        if (!hero || !hero->characterMove) throw DriverError("no main hero that can move");
        engine::World& world = driver.ui().world();
        int taken = 0;
        // Drops already tried in vain. Without this list the first one out of reach would be
        // chosen again on every pass.
        std::vector<Games::DropItem*> missed;
        // Each pass handles one drop, at most 200 in all, so the command ends even if new ones
        // keep appearing. Drops that appear meanwhile are found too, as the list is rebuilt each
        // time.
        for (int left = 200; left > 0; --left) {
            Games::DropItem* drop = nullptr;
            for (Games::DropItem* open : OpenDrops(world))
                if (std::find(missed.begin(), missed.end(), open) == missed.end()) {
                    drop = open;
                    break;
                }
            if (!drop) break;
            hero->characterMove->Teleport(drop->transform().position());
            // A second for the contact (and for a pick-up still rising into place).
            for (int frame = 0; frame < 60 && !drop->Taken(); ++frame) driver.step(1, kFrame);
            if (drop->Taken()) {
                ++taken;
                continue;
            }
            // One out of the hero's reach (left where a monster died below the floor, say)
            // is reported and left.
            missed.push_back(drop);
            const engine::Vector3 at = drop->transform().position(), stands = hero->Position();
            engine::log::warning("[Test] the hero did not take " + drop->object().name() + " at (" +
                              std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z) +
                              "), standing at (" + std::to_string(stands.x) + ", " + std::to_string(stands.y) + ", " +
                              std::to_string(stands.z) + ")");
        }
        engine::log::info("[Test] " + std::to_string(taken) + " pick-ups taken");
    });
    UiDriver::add_command("wait_level", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        int id = 0;
        // Ids must be above 0 because RunLevel uses 0 for being outside a story level.
        if (!(in >> id) || id <= 0) throw DriverError("wait_level needs a level id");
        float seconds = 0;
        bool revive = false;
        WaitOptions(in, "wait_level", seconds, revive);
        // The failure board ends this wait with an error unless a revive is allowed and works.
        PlayUntil(driver, seconds, false, revive, "level " + std::to_string(id), [id] { return RunLevel() == id; });
    });
    UiDriver::add_command("wait_menu", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        std::string name;
        if (!(in >> name)) throw DriverError("wait_menu needs a menu name");
        float seconds = 0;
        bool revive = false;
        WaitOptions(in, "wait_menu", seconds, revive);
        // When the failure board is the menu waited for, it is the goal and not a failure.
        // Capturing the name by reference is enough, since PlayUntil returns before it goes out of
        // scope.
        PlayUntil(driver, seconds, name == "GameFailure", revive, "menu " + name,
                  [&name] { return TopMenu() == name; });
    });
    UiDriver::add_command("buy_while_affordable", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        std::string button, price;
        // Stays 20 when no count is given; a word that is no number makes it 0, so nothing is
        // bought.
        int most = 20;
        if (!(in >> button >> price)) throw DriverError("buy_while_affordable needs a button and a price text");
        in >> most;
        const GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player");
        const int before = player->Coin;
        int bought = 0;
        for (; bought < most; ++bought) {
            // Read again each round, as a purchase may change the price.
            const std::string shown = driver.text(price);
            int cost = 0;
            try {
                cost = std::stoi(shown);
            } catch (const std::exception&) {
                throw DriverError(price + " shows no price: '" + shown + "'");
            }
            // Running short of coins is the normal end, not an error: with 250 coins and a steady
            // price of 100, two are bought and the loop stops at 50.
            if (cost <= 0 || player->Coin < cost) break;
            const int coins = player->Coin;
            driver.click(button);
            // Twelve frames, a fifth of a second, for the click to take effect before the coins
            // are compared.
            driver.step(12, kFrame);
            // The difference must match exactly, so coins earned during those frames fail the
            // check as well.
            if (player->Coin != coins - cost)
                throw DriverError("a click on " + button + " took " + std::to_string(coins - player->Coin) +
                                  " coins, not the " + std::to_string(cost) + " shown");
        }
        engine::log::info("[Test] bought " + std::to_string(bought) + " for " + std::to_string(before - player->Coin) +
                          " coins, " + std::to_string(player->Coin) + " left");
    });
    UiDriver::add_command("survival_until_fall", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        const float seconds = Seconds(in, "survival_until_fall");
        // The next stage is started every 5 s of play once one is over (a no-op
        // during a stage), giving the hero time to take what the last one left.
        // A stage where no one's life moved for 20 s is a stand-off (say, the hero
        // and a spitter shooting into the pillar between them): it is logged with
        // where everyone stands, and the hero is moved past its foe, as a player
        // would walk round, so that the run goes on to the hero's fall.
        constexpr int kStandOff = 20 * 60;
        // All are updated by the condition below, which runs once per frame: frame counts the
        // frames played, still those since any life last changed.
        int frame = 0, stages = 0, still = 0, standOffs = 0;
        long long lives = -1;
        PlayUntil(driver, seconds, true, false, "survival failure board", [&] {
            if (TopMenu() == "SurviveFailure") return true;
            // The remainder is tested first, so the next stage is asked for only on every 300th
            // frame; only a call that returns true counts as a stage.
            if (++frame % 300 == 0 && Games::SurvivalNextStage()) ++stages;
            Game::CharacterBase* hero = Game::Hero::MainHero();
            const Game::CharacterBase* foe = nullptr;
            long long now = hero && hero->characterHealth ? hero->characterHealth->HP : 0;
            for (const auto& handle : Game::CharacterManager::Enemies)
                if (const Game::CharacterBase* enemy = handle.get(); enemy && enemy->IsAlive()) {
                    if (!foe) foe = enemy;
                    // Folds all lives into one number, so that one comparison shows whether any
                    // moved. A hero at 100 with one enemy at 20 gives 100 * 31 + 20 + 1 = 3121; a
                    // hit for 1 makes it 3120, and the enemy's death leaves 100. The added 1 lets
                    // an enemy without health count too.
                    now = now * 31 + (enemy->characterHealth ? enemy->characterHealth->HP : 0) + 1;
                }
            still = now == lives ? still + 1 : 0;
            lives = now;
            // Comes after the counters are brought up to date, so they keep running on the frames
            // that end here.
            if (still < kStandOff || !foe || !hero || !hero->IsAlive() || !hero->characterMove) return false;
            // The enemy the hero is aiming at is preferred, if alive, to the first living one in
            // the list.
            if (const Game::CharacterBase* target = hero->characterAttack ? hero->characterAttack->Target.get() : nullptr;
                target && target->IsAlive())
                foe = target;
            // Logged before the move, so that the positions are those of the stand-off.
            engine::log::warning("[Test] a stand-off, no life moved for 20 s: " + Where());
            engine::Vector3 past = foe->Position() - hero->Position();
            // Flattened, so the hero is moved along the ground plane and lands at the foe's
            // height.
            past.y = 0;
            const float length = past.length();
            // Scales the way from hero to foe to a length of 2.5, which puts the hero beyond the
            // foe on the same line: from x 0 with the foe at x 10, the hero lands at x 12.5. When
            // both stand at nearly the same spot there is no direction to scale, so the x axis is
            // taken and no division by zero occurs.
            past = length > 0.01f ? past * (2.5f / length) : engine::Vector3{2.5f, 0, 0};
            hero->characterMove->Teleport(foe->Position() + past);
            ++standOffs;
            // Starts the count anew, so the next move is at least another 20 seconds away.
            still = 0;
            return false;
        });
        char line[128];
        // The time comes from the frames counted in the condition, so it is game time up to the
        // failure board.
        std::snprintf(line, sizeof line, "[Test] the hero fell after %.1f s, %d stages entered, %d stand-offs",
                      static_cast<double>(frame * kFrame), stages, standOffs);
        engine::log::info(line);
    });
}

}  // namespace game_app
