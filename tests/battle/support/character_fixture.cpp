/*
 * Writes a small set of JSON assets into a temporary folder and builds a world on it, so character
 * tests depend on the shipped data only through ShippedHeroRow. The constructor writes the files,
 * creates the world, installs the recording level services, loads the templates and lays out the
 * ground. Tests then spawn characters and advance time in fixed steps. The level services are
 * installed globally, so the destructor puts the earlier ones back.
 */
#include "tests/battle/support/character_fixture.h"

#include <gtest/gtest.h>

#include "app/registry.h"
#include "battle/characters/character_manager.h"
#include "client/data/hero_data.h"
#include "client/data/table_rows.h"
#include "engine/animation/animation_system.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/render/render_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace Game::testing {

namespace {

// In the Base layer stand0 is the hub: run, attack and the two skill states are entered by
// parameters, and attack loops until its parameter drops below 1. The states hit, roll, spawn and
// revive have only a way out, so code has to play them directly; walk and shoot0 have no
// transitions at all, and death and fly are never left by one. A skill state ends with its clip,
// but stand0 leads back into it for as long as skill still holds 4 or 5. Skill 1 plays on the
// Upper layer, which starts at weight 0.
constexpr const char* kController = R"({
  "parameters": [
    {"name": "run", "type": "bool"}, {"name": "walk", "type": "bool"}, {"name": "shoot", "type": "bool"},
    {"name": "hit", "type": "bool"}, {"name": "reload", "type": "bool"},
    {"name": "skill", "type": "int"}, {"name": "attack", "type": "int"},
    {"name": "angle", "type": "float"}, {"name": "direction", "type": "float", "default": 1},
    {"name": "attackSpeed", "type": "float", "default": 1}, {"name": "moveSpeed", "type": "float", "default": 1},
    {"name": "win", "type": "trigger"}, {"name": "gamestart", "type": "trigger"}],
  "layers": [{"name": "Base", "default": "stand0", "states": [
      {"name": "stand0", "clip": "stand0"},
      {"name": "run", "clip": "run0", "speed_parameter": "moveSpeed", "behaviours": ["RunState"]},
      {"name": "walk", "clip": "walk0", "behaviours": ["RunState"]},
      {"name": "shoot0", "clip": "shoot0"},
      {"name": "hit", "clip": "hit", "behaviours": ["HitState"]},
      {"name": "roll", "clip": "roll", "behaviours": ["RollState"]},
      {"name": "attack", "clip": "attack0", "loop": true, "speed_parameter": "attackSpeed", "behaviours": ["AttackState"]},
      {"name": "death", "clip": "death"}, {"name": "fly", "clip": "fly"},
      {"name": "spawn", "clip": "spawn"}, {"name": "revive", "clip": "revive"},
      {"name": "skill4", "clip": "skill4", "behaviours": ["SkillState"]},
      {"name": "skill5", "clip": "skill5", "behaviours": ["SkillState"]}],
    "transitions": [
      {"from": "stand0", "to": "run", "conditions": [{"parameter": "run", "mode": "if"}], "duration": 0.1},
      {"from": "run", "to": "stand0", "conditions": [{"parameter": "run", "mode": "if_not"}], "duration": 0.1},
      {"from": "stand0", "to": "attack", "conditions": [{"parameter": "attack", "mode": "greater", "value": 0}]},
      {"from": "run", "to": "attack", "conditions": [{"parameter": "attack", "mode": "greater", "value": 0}]},
      {"from": "attack", "to": "stand0", "conditions": [{"parameter": "attack", "mode": "less", "value": 1}]},
      {"from": "hit", "to": "stand0", "conditions": [{"parameter": "hit", "mode": "if_not"}]},
      {"from": "roll", "to": "stand0", "exit_time": 1},
      {"from": "spawn", "to": "stand0", "exit_time": 1},
      {"from": "revive", "to": "stand0", "exit_time": 1},
      {"from": "stand0", "to": "skill4", "conditions": [{"parameter": "skill", "mode": "equals", "value": 4}]},
      {"from": "stand0", "to": "skill5", "conditions": [{"parameter": "skill", "mode": "equals", "value": 5}]},
      {"from": "skill4", "to": "stand0", "exit_time": 1},
      {"from": "skill5", "to": "stand0", "exit_time": 1}]},
    {"name": "Upper", "weight": 0, "default": "empty", "states": [
      {"name": "empty"}, {"name": "skill1", "clip": "skill1", "behaviours": ["SkillState"]}],
     "transitions": [
      {"from": "empty", "to": "skill1", "conditions": [{"parameter": "skill", "mode": "equals", "value": 1}]},
      {"from": "skill1", "to": "empty", "exit_time": 1}]}]})";

// The names have to agree with the rest of the fixture: Test/rig and the Test clips are files the
// constructor writes, while Body, Foot and Custom2 are children listed at the end. The capsule is
// 1.8 high and centred at 0.9, so its bottom sits at the object's origin, on the floor.
constexpr const char* kTemplate = R"({
  "name": "Fighter",
  "components": [
    {"type": "NavMeshAgent", "radius": 0.4, "height": 1.8},
    {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]},
    {"type": "Animator", "controller": "Test/rig"},
    {"type": "CharacterState", "StandClips": ["Test/stand"], "RunClips": ["Test/run"], "AttackClips": ["Test/attack", "Test/attack"],
     "HitClip": "Test/hit", "DeadClip": "Test/death", "FlyClip": "Test/fly", "RollClip": "Test/roll",
     "SpawnClip": "Test/spawn", "ReviveClip": "Test/revive", "SkillClips": ["Test/skill"]},
    {"type": "CharacterMove", "RunSpeed": 5, "WalkSpeed": 4, "RollSpeed": 7},
    {"type": "CharacterHealth"},
    {"type": "CharacterAttack"},
    {"type": "CharacterSkill", "MpList": [{"mp": "Foot", "transform": "Foot"}, {"mp": "Custom2", "transform": "Custom2"}]},
    {"type": "CharacterBuff"},
    {"type": "CharacterRenderer", "renderers": ["Body"]},
    {"type": "CharacterSpawn", "SpawnTime": 1},
    {"type": "CharacterDespawn", "DespawningType": "Sink", "DelayTime": 0.5, "DestroyTime": 1,
     "SpeedCurve": {"keys": [[0, 1], [1, 1]]}},
    {"type": "CharacterAudio", "HurtAudioClips": []},
    {"type": "CharacterHUD"}],
  "children": [
    {"name": "Body", "position": [0, 0.9, 0], "components": [{"type": "MeshRenderer", "mesh": "capsule"}]},
    {"name": "mp_Head", "position": [0, 2, 0]},
    {"name": "Foot"}, {"name": "Custom2", "position": [0, 1, 0]},
    {"name": "Shadow"}]})";

constexpr const char* kBar = R"({"name": "Bar", "components": [{"type": "HUDBar"}, {"type": "WorldFollower"}]})";
constexpr const char* kText = R"({"name": "Text", "components": [{"type": "HUDText", "time": 1}]})";

// events is a JSON array spliced in as it stands; when it is empty the key is left out. The single
// track holds Body at height 0.9, the same place kTemplate gives it, so playing a clip does not
// shift the mesh.
void write_clip(const std::filesystem::path& root, const std::string& name, float length, bool loop,
                const std::string& events = "") {
    test::write_file(
        root / "resources/Test" / (name + ".clip.json"),
        "{\"length\": " + std::to_string(length) + ", \"loop\": " + (loop ? "true" : "false") +
            (events.empty() ? "" : ", \"events\": " + events) +
            ", \"tracks\": [{\"path\": \"Body\", \"property\": \"position\", \"keys\": [[0, 0, 0.9, 0]]}]}");
}

}  // namespace

std::unique_ptr<GameClient::HeroData> ShippedHeroRow() {
    GameClient::JsonLiteDB db;
    db.Load(test::read_file(test::source_dir() / "assets/resources/en/Data.json"));
    // Read has to move onto a row before HeroData is built from it.
    GameClient::TableRows rows(db, "HeroData");
    EXPECT_TRUE(rows.Read());
    return std::make_unique<GameClient::HeroData>(rows, nullptr, nullptr);
}

// Returns plain pointers into templates that this object owns, so they stay valid only while bar
// and text are held. Level-up and revive effects get null, and a kind not named here falls through
// to the text template.
const engine::Template* RecordingLevel::Resource(SceneTemplate which) const {
    switch (which) {
        case SceneTemplate::AllyHud:
        case SceneTemplate::EnemyHud: return bar.get();
        case SceneTemplate::LevelUpEffect:
        case SceneTemplate::ReviveEffect: return nullptr;
        default: return text.get();
    }
}

CharacterWorld::CharacterWorld(bool wall) {
    game_app::register_game_types();
    const auto& root = dir.path();
    test::write_file(root / "resources/Test/rig.controller.json", kController);
    for (const char* loop : {"stand", "run", "attack"}) write_clip(root, loop, 1.0f, true);
    for (const char* once : {"hit", "death", "fly", "spawn", "revive"}) write_clip(root, once, 0.5f, false);
    write_clip(root, "roll", 0.6f, false);
    // The skill clip releases its skill at 0.2 s.
    write_clip(root, "skill", 0.5f, false, R"([{"time": 0.2, "function": "OnSkill"}])");
    test::write_file(root / "resources/Test/Fighter.template.json", kTemplate);
    test::write_file(root / "resources/Test/Bar.template.json", kBar);
    test::write_file(root / "resources/Test/Text.template.json", kText);

    world = std::make_unique<engine::World>(engine::WorldOptions{root});
    engine::install_render_system(*world, nullptr);
    engine::install_animation(*world);
    // Install hands back the services that were active, which the destructor needs. From here on
    // the game code gets its answers from level.
    previous_ = LevelServices::Install(level.get());
    world->create_object("Registry").add_component<CharacterManager>();
    level->root = &world->create_object("HUDRoot").transform();
    level->bar = world->resources().load_or_throw<engine::Template>("Test/Bar");
    level->text = world->resources().load_or_throw<engine::Template>("Test/Text");
    character = world->resources().load_or_throw<engine::Template>("Test/Fighter");

    auto block = [this](const char* name, engine::Vector3 at, engine::Vector3 size) {
        engine::Object& o = world->create_object(name);
        o.transform().set_position(at);
        o.add_component<engine::NavMeshSource>().set_box(size);
    };
    // The box is 0.2 high and centred at -0.1, so the walking surface is exactly y = 0.
    block("Floor", {0, -0.1f, 0}, {30, 0.2f, 30});
    // The wall ends at z = -6 and 6 while the floor reaches -15 and 15, which leaves 9 units open
    // at each end for a path around it.
    if (wall) block("Wall", {0, 1, 0}, {2, 2, 12});
}

CharacterWorld::~CharacterWorld() {
    // The world goes first, while the recording services are still installed, so components that
    // call them during teardown still reach a live object. Restoring the earlier pointer
    // afterwards keeps the global from pointing at level once that member is destroyed.
    world.reset();
    LevelServices::Install(previous_);
}

// Role, team and health are set before InitHud so that it sees the final values, and the character
// starts at full health. Unlike ShippedArena::Spawn, this does not itself register the character
// with CharacterManager. The world owns the object, so the reference must not be used after the
// world is gone.
CharacterHealth& CharacterWorld::Spawn(engine::Vector3 at, RoleType role, int hp, CharacterTeam team) {
    engine::InstantiateOptions options;
    options.position = at;
    engine::Object& o = world->instantiate(*character, options);
    auto* health = o.get_component<CharacterHealth>();
    health->RoleType = role;
    health->Team = team;
    health->MaxHP = health->HP = hp;
    health->InitHud(false);
    return *health;
}

void CharacterWorld::Run(float seconds) {
    // Time is rounded up to whole frames: Run(0.5f) takes 30 steps, Run(0.01f) takes one and
    // Run(0) takes none. The margin absorbs the rounding error that builds up in t, which could
    // otherwise add a step.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world->step(kFrame);
}

// Gives an exact step count with no float comparison; 12 frames are 0.2 s, the time of the skill
// clip's event.
void CharacterWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) world->step(kFrame);
}

}  // namespace Game::testing
