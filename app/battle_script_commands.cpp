/*
 * Registers the UI driver commands that set up a fight and check it from a script. Each handler is
 * a captureless lambda that gets the text after the command's name, splits it into words, finds
 * its objects by path through the driver and acts on them at once. Whatever cannot be found or
 * does not match the expectation ends in a DriverError. No handler steps the game, so a script has
 * to run frames between a setting command, such as hold or ai_follow, and the expect command that
 * looks at its outcome.
 */
#include "app/battle_script_commands.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ai/hero_ai.h"
#include "battle/characters/character_base.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/combat/character_attack.h"
#include "battle/combat/character_weapon.h"
#include "battle/skills/character_skill.h"
#include "client/core/client.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/input/keys.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "level/camera/qelt_camera.h"
#include "level/game/game_manager.h"
#include "services/config/mod_config.h"

namespace game_app {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// A word missing from the line leaves its string empty and its number at the initial value, which
// is why the handlers give each number a start value and check after reading.
std::istringstream Words(const std::string& rest) { return std::istringstream(rest); }

// The search is for CharacterHealth, not for any character component, so an object without health
// is refused. What comes back is that health component seen as its CharacterBase, through which
// the handlers reach weapon, skill, attack and move parts.
Game::CharacterBase& Character(UiDriver& driver, const std::string& path) {
    engine::Object& o = driver.require(path);
    auto* c = o.get_component<Game::CharacterHealth>();
    if (!c) throw DriverError(path + " is no character");
    return *c;
}

engine::Key KeyNamed(const std::string& name) {
    const auto k = engine::key_from_string(name);
    if (!k) throw DriverError("no key named '" + name + "'");
    return *k;
}

// Looked up for each command and never kept, so no command holds a pointer from an earlier one.
engine::Input& InputOf(UiDriver& driver) {
    engine::Input* input = engine::find_input(driver.ui().world());
    if (!input) throw DriverError("the world has no input");
    return *input;
}

}  // namespace

void InstallBattleScriptCommands() {
    // Sets the flag that BattleServices::GameStarted reports to the characters. No command here
    // clears it again.
    UiDriver::add_command("start_play", [](UiDriver&, const std::string&) { Games::GameManager::GameStarted = true; });
    UiDriver::add_command("hold", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string name;
        in >> name;
        // Only the down event is queued; the matching up event comes from a later release of the
        // same key.
        InputOf(d).queue(engine::KeyEvent{KeyNamed(name), true});
    });
    UiDriver::add_command("release", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string name;
        in >> name;
        InputOf(d).queue(engine::KeyEvent{KeyNamed(name), false});
    });
    UiDriver::add_command("camera_follow", [](UiDriver& d, const std::string& rest) {
        Games::QeltCamera* camera = Games::QeltCamera::Ins();
        if (!camera) throw DriverError("the scene has no game camera");
        // The rest of the line is used unsplit as the path, unlike in the commands that read
        // words.
        camera->SetTarget(&Character(d, rest));
    });
    UiDriver::add_command("equip", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, name;
        in >> path >> name;
        Game::CharacterBase& c = Character(d, path);
        if (!c.characterWeapon) throw DriverError(path + " holds no weapons");
        // Loaded and checked before the weapon list is touched, so an unknown name leaves the
        // character's weapons as they were.
        auto weapon = c.world().resources().load<engine::Template>(name);
        if (!weapon) throw DriverError("no template named '" + name + "'");
        // Replaces the whole list, leaving one template in it, before the weapons are initialised.
        c.characterWeapon->WeaponGos = {weapon};
        c.characterWeapon->InitWeaponWithWeaponInfo({});
    });
    UiDriver::add_command("give_skill", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, prefab;
        // Stays 3 when the line ends after the prefab; a word there that is no number makes it 0.
        float cd = 3;
        in >> path >> prefab >> cd;
        Game::CharacterBase& c = Character(d, path);
        if (!c.characterSkill) throw DriverError(path + " has no skill slots");
        // Loaded only to fail early with a clear name. The row below stores the prefab without the
        // skill/ prefix.
        if (!c.world().resources().load<engine::Template>("skill/" + prefab))
            throw DriverError("no skill template skill/" + prefab);
        // A sub-weapon row of its own (scenes started directly have no data
        // document), kept for the rest of the run: the slot's record points at it.
        static std::vector<std::unique_ptr<GameClient::SkillData>> rows;
        // On the heap, so that the row's address stays the same when the vector of rows grows and
        // moves its pointers.
        auto row = std::make_unique<GameClient::SkillData>();
        row->Prefab = prefab;
        row->Type = GameClient::SkillType::HeroSubWeapon;
        row->AnimationIndex = 0;
        row->MoveAble = true;
        row->CDTime = cd;
        auto record = std::make_shared<GameClient::SkillInfo>(*row, 1);
        record->equiped = true;
        // Stored before AddSkill is tried, so the row outlives this call even when the skill is
        // refused and the command throws.
        rows.push_back(std::move(row));
        if (!c.characterSkill->AddSkill(record)) throw DriverError(path + " takes no more skills");
    });
    UiDriver::add_command("expect_cooling", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, want;
        int n = 0;
        in >> path >> n >> want;
        Game::CharacterBase& c = Character(d, path);
        // A character without skills and a number without a slot both give null here and share one
        // message.
        const Game::CharacterSkillSlot* slot = c.characterSkill ? c.characterSkill->Slot(n) : nullptr;
        if (!slot) throw DriverError(path + " has no skill slot " + std::to_string(n));
        // Any word but "true", a missing one included, stands for false.
        if ((want == "true") != slot->isCD)
            throw DriverError(path + "'s slot " + std::to_string(n) + (slot->isCD ? " is" : " is not") +
                              " cooling down");
    });
    // The shipped configuration keeps the client's progress lines off; a
    // scripted run that checks a level's steps turns them on for its log.
    UiDriver::add_command("client_log", [](UiDriver&, const std::string& rest) {
        GameClient::ModConfig* config = GameClient::Client::Config();
        if (!config) throw DriverError("the client has no configuration");
        // Only the exact text "off" turns the lines off; an empty rest turns them on.
        config->Log = rest != "off";
    });
    UiDriver::add_command("ai_follow", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, target;
        in >> path >> target;
        Game::CharacterBase& c = Character(d, path);
        // Both parts are checked before either is changed, as the character needs the attack part
        // for UseAi and the move part for FollowTarget.
        if (!c.characterAttack || !c.characterMove) throw DriverError(path + " cannot be AI-driven");
        c.characterAttack->UseAi = true;
        c.characterMove->FollowTarget = &Character(d, target);
    });
    // spawn TEMPLATE N RADIUS PARENT: N copies of a template on a ring of that
    // radius around the parent's position, under it (crowds for load runs).
    UiDriver::add_command("spawn", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string name, parent_path;
        int n = 0;
        float radius = 0;
        in >> name >> n >> radius >> parent_path;
        // Also catches a short line: "spawn Orc 8 5" leaves the parent path empty, and a missing
        // count stays 0.
        if (n < 1 || n > 1000 || radius < 0 || parent_path.empty())
            throw DriverError("spawn takes a template, a count from 1 to 1000, a radius and a parent");
        engine::Object& parent = d.require(parent_path);
        auto source = parent.world().resources().load<engine::Template>(name);
        if (!source) throw DriverError("no template named '" + name + "'");
        const engine::Vector3 centre = parent.transform().position();
        for (int i = 0; i < n; ++i) {
            // The i-th of n equal parts of a full turn, in radians. The casts matter, since the
            // integer division i / n would give 0 for every copy. Four copies at radius 2 stand at
            // about (2, 0), (0, 2), (-2, 0) and (0, -2) in x and z from the centre; a single copy
            // stands at (2, 0), not in the middle.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            engine::InstantiateOptions at;
            at.parent = &parent.transform();
            at.position = centre + engine::Vector3{radius * std::cos(angle), 0, radius * std::sin(angle)};
            parent.world().instantiate(*source, at);
        }
    });
    UiDriver::add_command("expect_position", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path;
        float x = 0, z = 0, tolerance = 0;
        in >> path >> x >> z >> tolerance;
        const engine::Vector3 p = Character(d, path).Position();
        // Height is left out, and squares are compared to spare the root. The edge counts as
        // within: 3 and 4 off with tolerance 5 gives 25 against 25 and passes.
        const float dx = p.x - x, dz = p.z - z;
        if (dx * dx + dz * dz > tolerance * tolerance)
            throw DriverError(path + " stands at (" + std::to_string(p.x) + ", " + std::to_string(p.z) +
                              "), not within " + std::to_string(tolerance) + " of (" + std::to_string(x) + ", " +
                              std::to_string(z) + ")");
    });
    UiDriver::add_command("expect_state", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, state;
        in >> path >> state;
        Game::CharacterBase& c = Character(d, path);
        if (!c.characterState) throw DriverError(path + " has no action state");
        // Compared as text, so the script must spell the state just as stateName does.
        const std::string now = Game::FSM::stateName(c.characterState->CurrentState());
        if (now != state) throw DriverError(path + " is " + now + ", not " + state);
    });
    UiDriver::add_command("expect_alive", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, want;
        in >> path >> want;
        // A character removed after its death counts as dead.
        const engine::Object* o = d.find(path);
        // The null test comes first because Character throws for a path that leads nowhere. An
        // object that exists but is no character still throws.
        const bool alive = o && Character(d, path).IsAlive();
        if ((want == "true") != alive) throw DriverError(path + (alive ? " is alive" : " is dead"));
    });
    UiDriver::add_command("expect_ai_state", [](UiDriver& d, const std::string& rest) {
        auto in = Words(rest);
        std::string path, state;
        in >> path >> state;
        auto* hero = d.require(path).get_component<Game::Hero>();
        if (!hero) throw DriverError(path + " is no hero");
        // Indexed by the numeric value of AIState, so the order must follow that enum; a new state
        // needs its name at the same place.
        static const char* const names[] = {"Attack", "Follow", "Idle", "Flee", "Search"};
        const auto i = static_cast<std::size_t>(hero->AIState);
        // A value beyond the table, or a negative one turned huge by the cast, reads as "?"
        // instead of running off the array.
        const std::string now = i < std::size(names) ? names[i] : "?";
        if (now != state) throw DriverError(path + "'s AI is in " + now + ", not " + state);
    });
}

}  // namespace game_app
