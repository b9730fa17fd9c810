/*
 * Checks how scenes replace each other and how pools hand out and take back template instances.
 * The tests write JSON files through the fixture, load or spawn from them, and read the journal in
 * which Marker and Mover record their hooks, so its order proves what was built, enabled or torn
 * down, and when. A load called between steps acts before it returns, while one asked for during a
 * frame or from a create hook is held back. Pools deactivate instances instead of destroying them,
 * so a reused one shows an enable without a create.
 */
#include "tests/engine/scene/asset_fixture.h"

#include "engine/base/log.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"

namespace engine::testing {
namespace {

using SceneTest = AssetFixture;

TEST_F(SceneTest, LoadReplacesTheSceneKeepsPersistentObjectsAndNotifies) {
    write_scene("One", R"({"objects": [{"name": "A", "components": [{"type": "Marker"}]},
                                        {"name": "Keep", "components": [{"type": "Marker"}]}]})");
    // B refers to C/D, which comes later in the file, so the reference can be resolved only once
    // the scene's objects all exist.
    write_scene("Two", R"({"objects": [{"name": "B", "components": [{"type": "Mover", "other": "C/D"}]},
                                        {"name": "C", "children": [{"name": "D", "components": [{"type": "Marker"}]}]}]})");
    Scenes& scenes = world.scenes();
    EXPECT_TRUE(scenes.can_load("One"));
    EXPECT_FALSE(scenes.can_load("Three"));
    write("One.scene.json", R"({"objects": []})");  // where "../One" leads
    EXPECT_FALSE(scenes.can_load("../One"));
    EXPECT_THROW(scenes.load("../One"), LoadError);
    std::vector<std::string> notices;
    const auto id = scenes.add_loaded_listener([&](Scene& s) { notices.push_back(s.name()); });
    scenes.load("One");
    EXPECT_EQ(take(journal), "A.create A.enable Keep.create Keep.enable");
    world.find("Keep")->keep_across_loads();
    // Marker has no update or start hook, so this step adds nothing to the journal and the next
    // take shows the load alone.
    world.step(kFrame);
    scenes.load("Two");
    EXPECT_EQ(take(journal), "A.disable A.destroy B.create B.enable D.create D.enable")
        << "the old scene is gone before the new one's creates";
    EXPECT_NE(world.find("Keep"), nullptr);
    EXPECT_EQ(world.find("A"), nullptr);
    EXPECT_EQ(world.find("B")->get_component<Mover>()->other.get(), world.find("C/D"));
    EXPECT_EQ(scenes.active().name(), "Two");
    // The two roots are B and C: D is a child, and Keep is not counted among the roots of the
    // scene it outlived.
    EXPECT_EQ(world.active_scene().root_objects().size(), 2u);
    EXPECT_EQ(notices, (std::vector<std::string>{"One", "Two"}));
    scenes.remove_loaded_listener(id);
    EXPECT_THROW(scenes.load("Three"), LoadError);
    EXPECT_EQ(scenes.active().name(), "Two") << "a failed load changes nothing";
}

// The flag limits the component to a single request, however many updates it gets before the load
// removes it.
struct SceneSwitcher : Component {
    void on_update() override {
        if (!done) {
            done = true;
            world().scenes().load("Two");
        }
    }
    bool done = false;
};

TEST_F(SceneTest, LoadDuringAFrameTakesEffectAtItsEnd) {
    write_scene("Two", R"({"objects": [{"name": "B", "components": [{"type": "Marker"}]}]})");
    world.create_object("S").add_component<SceneSwitcher>();
    world.step(kFrame);
    EXPECT_EQ(take(journal), "B.create B.enable");
    EXPECT_EQ(world.find("S"), nullptr);
    // Zero right after the step means the switch came after that frame's time had been added; the
    // next step then counts one whole frame.
    EXPECT_NEAR(world.time().time_since_scene_load(), 0.0f, 1e-6f);
    world.step(kFrame);
    EXPECT_NEAR(world.time().time_since_scene_load(), kFrame, 1e-6f);
}

// The scene field is filled from the JSON before on_create reads it, so the same type can redirect
// to whichever scene a file names.
struct Redirect : Component {
    std::string scene;
    static void describe(TypeBuilder<Redirect>& t) { t.field("scene", &Redirect::scene); }
    void on_create() override { world().scenes().load(scene); }
};

TEST_F(SceneTest, LoadFromACreateHookWaitsForTheSceneBeingBuilt) {
    // The registry is global and Redirect is not among the shared test types, so it must be added
    // before a file that uses it is loaded.
    TypeRegistry::global().add_component<Redirect>("Redirect");
    write_scene("Boot", R"({"objects": [{"name": "Boot", "components": [{"type": "Redirect", "scene": "Menu"},
                                                                         {"type": "Marker"}]}]})");
    write_scene("Menu", R"({"objects": [{"name": "Menu", "components": [{"type": "Marker"}]}]})");
    std::vector<std::string> notices;
    world.scenes().add_loaded_listener([&](Scene& s) { notices.push_back(s.name()); });
    world.scenes().load("Boot");
    // Redirect stands before Marker and asks for Menu first, yet Marker is still created and
    // enabled and Boot is announced; then Boot is torn down and Menu built, all within the one
    // load call.
    EXPECT_EQ(take(journal), "Boot.create Boot.enable Boot.disable Boot.destroy Menu.create Menu.enable");
    EXPECT_EQ(notices, (std::vector<std::string>{"Boot", "Menu"}));
    EXPECT_EQ(world.scenes().active().name(), "Menu");
}

TEST_F(SceneTest, AsynchronousLoadHeldAtNinetyPercentUntilAllowed) {
    write_scene("Level", R"({"objects": [{"name": "L", "components": [{"type": "Marker"}]}]})");
    auto op = world.scenes().load_async("Level");
    // Must be cleared before the first step, or the load could activate the scene during the loop
    // below.
    op->allow_activation = false;
    EXPECT_EQ(op->progress(), 0.0f);
    for (int i = 0; i < 5; ++i) world.step(kFrame);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(world.find("L"), nullptr);
    // An empty journal shows that no component was created while the load was held, not merely
    // that L could not be found.
    EXPECT_EQ(take(journal), "");
    op->allow_activation = true;
    world.step(kFrame);
    EXPECT_TRUE(op->is_done());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_NE(world.find("L"), nullptr);
    EXPECT_EQ(take(journal), "L.create L.enable");

    LogCapture cap;
    // Unlike load, which throws for a missing scene, the asynchronous form reports it through
    // error() once done, and the current scene stays.
    auto bad = world.scenes().load_async("Nope");
    world.step(kFrame);
    EXPECT_TRUE(bad->is_done());
    EXPECT_TRUE(bad->error().has_value());
    EXPECT_NE(world.find("L"), nullptr);
}

using PoolTest = AssetFixture;

TEST_F(PoolTest, ReuseEnablesAgainAndStaleDelayedDespawnDoesNothing) {
    write_template("fx/Hit", R"({"name": "Hit", "active": false, "components": [{"type": "Marker"}]})");
    auto hit = load("fx/Hit");
    Pool& effects = world.pools().get("Effect");
    Transform& first = effects.spawn(*hit, {1, 0, 0});
    EXPECT_EQ(take(journal), "Hit.create Hit.enable") << "an inactive template is activated";
    EXPECT_EQ(first.position(), Vector3(1, 0, 0));
    Object& o = first.object();

    effects.despawn(o, 0.5f);  // asked in the first life
    effects.despawn(o);
    EXPECT_EQ(take(journal), "Hit.disable");
    EXPECT_FALSE(o.active_self());
    EXPECT_EQ(effects.available_count(), 1u);

    Transform& again = effects.spawn(*hit, {2, 0, 0});
    EXPECT_EQ(&again, &first) << "the inactive instance is reused";
    EXPECT_EQ(take(journal), "Hit.enable");
    EXPECT_EQ(again.position(), Vector3(2, 0, 0));
    // Sixty steps are a full second, well past the 0.5 s asked for in the first life.
    for (int i = 0; i < 60; ++i) world.step(kFrame);
    EXPECT_TRUE(o.active_self()) << "the first life's delayed despawn must not cut the second short";
    EXPECT_EQ(take(journal), "");

    effects.despawn(o, 0.5f);
    // 29 steps are about 0.483 s, short of the delay. The two steps after the check leave room for
    // rounding, since step 30 falls right on 0.5 s.
    for (int i = 0; i < 29; ++i) world.step(kFrame);
    EXPECT_TRUE(o.active_self());
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_FALSE(o.active_self());
    effects.despawn(o);  // already back: nothing happens
    EXPECT_EQ(take(journal), "Hit.disable");
}

TEST_F(PoolTest, InstancesReturnToTheirOwnPool) {
    write_template("Bullet", R"({"name": "Bullet", "components": [{"type": "Marker"}]})");
    auto bullet = load("Bullet");
    Pool& skill = world.pools().get("Skill");
    Pool& hud = world.pools().get("Hud");
    Transform& a = skill.spawn(*bullet);
    Transform& b = skill.spawn(*bullet);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(skill.spawned_count(), 2u);
    // Handed to the wrong pool on purpose: the instance is traced to skill, so hud stays empty.
    hud.despawn(a);
    EXPECT_EQ(world.pools().pool_of(a.object()), &skill);
    EXPECT_EQ(skill.available_count(), 1u);
    EXPECT_EQ(hud.available_count(), 0u);
    skill.despawn_all();
    EXPECT_EQ(skill.spawned_count(), 0u);
    EXPECT_EQ(skill.available_count(), 2u);

    // A destroyed instance drops out of the pool.
    Transform& c = skill.spawn(*bullet);
    // The reference c dangles once the step has removed the object, so a handle is used to look at
    // it afterwards.
    Handle<Object> hc = c.object();
    c.object().destroy();
    world.step(kFrame);
    EXPECT_FALSE(hc);
    Transform& d = skill.spawn(*bullet);
    EXPECT_TRUE(d.object().active_self());

    LogCapture cap;
    Object& stranger = world.create_object("Stranger");
    skill.despawn(stranger);
    EXPECT_TRUE(cap.contains("which no pool spawned"));
    EXPECT_TRUE(stranger.active_self());
}

TEST_F(PoolTest, SpawnUnderAParentAndDespawnDetaches) {
    write_template("Glow", R"({"name": "Glow"})");
    auto glow = load("Glow");
    Object& gun = world.create_object("Gun");
    gun.transform().set_position({0, 0, 5});
    Transform& g = world.pools().get("Effect").spawn(*glow, {0, 0, 6}, Quaternion::identity(), &gun.transform());
    EXPECT_EQ(g.parent(), &gun.transform());
    // The spawn position is in world space: 6 less the gun's 5 leaves 1 along z.
    EXPECT_EQ(g.local_position(), Vector3(0, 0, 1));
    world.pools().despawn(g.object());
    // Without the detachment, destroying the gun would take the pooled instance down with it.
    EXPECT_EQ(g.parent(), nullptr);
    gun.destroy();
    world.step(kFrame);
    EXPECT_EQ(&world.pools().get("Effect").spawn(*glow), &g) << "survived its old parent";
}

}  // namespace
}  // namespace engine::testing
