/*
 * Checks how template files become live objects: parsing fields, resolving references, nesting,
 * error reports and resource loading. Most tests write JSON under the fixture's directory, load it
 * as a shared Template, instantiate it in the world and compare the result with the file. The
 * component types named in the JSON come from the shared test types, whose hooks also write the
 * journal used to check order. Loading validates a file as a whole, and instantiating then builds
 * objects whose references point into that same instance.
 */
#include "tests/engine/scene/asset_fixture.h"

#include "engine/base/log.h"
#include "tests/engine/math/math_test_util.h"

namespace engine::testing {
namespace {

using TemplateTest = AssetFixture;

TEST_F(TemplateTest, FieldsOfEveryKindAndReferencesIntoTheInstance) {
    // The files that the template names have to exist before it is loaded. They are referred to by
    // their path under resources without the suffix, as in notes/hello for notes/hello.txt.
    write("resources/notes/hello.txt", "hi there");
    write("resources/fx/fade.curve.json", R"({"keys": [[0, 1], [1, 0]]})");
    write_template("fx/Spark", R"({"components": [{"type": "Marker"}]})");
    write_template("Hero/Archer", R"({
      "name": "Archer", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [
        {"type": "Mover", "speed": 2.5, "count": -3, "small": 200, "flag": true, "label": "bow",
         "mode": "Run", "tint": "#FF000080", "offset": {"x": 1, "z": 2}, "turn": [0, 0, 0, 1],
         "curve": "fx/fade", "gradient": {"colors": [[0, [0, 0, 0]], [1, [1, 1, 1]]], "alphas": [[0, 1]]},
         "weights": [0.5, 1, 2], "records": [{"a": 1, "object": "Body"}, {"a": 2}], "limit": 4,
         "target": "Body/Hand", "other": "", "peer": "Body", "spawn": "fx/Spark", "text": "notes/hello"}
      ],
      "children": [
        {"name": "Body", "components": [{"type": "FastMover", "speed": 9, "boost": 3, "mode": 4, "limit": null, "enabled": false}],
         "children": [{"name": "Hand", "active": false}]}
      ]})");
    auto t = load("Hero/Archer");
    ASSERT_TRUE(t);
    Object& a = world.instantiate(*t);
    // Two instances of one template show that references are resolved per instance and not shared
    // through the template.
    Object& b = world.instantiate(*t);
    auto* m = a.get_component<Mover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(a.name(), "Archer");
    EXPECT_EQ(a.tag(), "Player");
    EXPECT_EQ(a.layer(), 8);
    EXPECT_VEC3_NEAR(a.transform().position(), Vector3(1, 2, 3), 1e-6f);
    // The rotation is given as Euler angles in degrees: 90 about y turns forward from +Z to +X.
    EXPECT_VEC3_NEAR(a.transform().forward(), Vector3::right(), 1e-5f);
    EXPECT_EQ(m->speed, 2.5f);
    EXPECT_EQ(m->count, -3);
    EXPECT_EQ(m->small, 200);
    EXPECT_TRUE(m->flag);
    EXPECT_EQ(m->label, "bow");
    EXPECT_EQ(m->mode, Mode::Run);
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(m->tint.a, 128 / 255.0f, 1e-6f);
    // The file gives x and z alone, so y keeps its default of 0.
    EXPECT_EQ(m->offset, Vector3(1, 0, 2));
    // The keys run from 1 at time 0 to 0 at time 1, so halfway gives 0.5; the black to white
    // gradient is probed the same way.
    EXPECT_NEAR(m->curve.evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(m->gradient.evaluate(0.5f).g, 0.5f, 1e-5f);
    EXPECT_EQ(m->weights, (std::vector<float>{0.5f, 1, 2}));
    ASSERT_EQ(m->records.size(), 2u);
    EXPECT_EQ(m->records[0].object.get(), a.find("Body"));
    EXPECT_EQ(m->records[1].a, 2);
    // The member starts at 1, so 4 proves that the file's value arrived. The FastMover below uses
    // null for the opposite case.
    EXPECT_EQ(m->limit, 4.0f);
    // Paths start below the instance root, so the root's own name, Archer, is not part of them.
    EXPECT_EQ(m->target.get(), &a.find("Body/Hand")->transform());
    EXPECT_TRUE(m->target_set_at_create);
    EXPECT_EQ(m->other.get(), &a) << "the empty path is the root";
    EXPECT_EQ(m->peer.get(), a.find("Body")->get_component<FastMover>()) << "a derived component matches its base";
    // Compares shared pointers, so it also requires both loads to yield the same Template object.
    EXPECT_EQ(m->spawn, world.resources().load<Template>("fx/Spark"));
    EXPECT_EQ(m->text->text(), "hi there");
    auto* fast = a.find("Body")->get_component<FastMover>();
    EXPECT_EQ(fast->speed, 9.0f) << "base fields";
    EXPECT_EQ(fast->boost, 3.0f);
    EXPECT_EQ(fast->mode, Mode::Fly) << "enums by number";
    EXPECT_FALSE(fast->limit) << "null empties an optional field";
    EXPECT_FALSE(fast->enabled());
    EXPECT_FALSE(a.find("Body/Hand")->active_self());
    // The second instance points at its own objects.
    EXPECT_EQ(b.get_component<Mover>()->target.get(), &b.find("Body/Hand")->transform());
}

TEST_F(TemplateTest, EveryObjectExistsBeforeAnyCreateAndStartsWaitForTheFrame) {
    write_template("Group", R"({"name": "G", "components": [{"type": "Marker"}, {"type": "Mover", "target": "C/D"}],
        "children": [{"name": "C", "components": [{"type": "Marker"}],
                      "children": [{"name": "D", "components": [{"type": "Mover"}]}]},
                     {"name": "Off", "active": false, "components": [{"type": "Marker"}]}]})");
    Object& g = world.instantiate(*load("Group"));
    // Each component is enabled right after its own create, parents come before children, and
    // siblings keep file order. The first two pairs are the Marker and the Mover of G. Off is
    // inactive, so its Marker is created but not enabled.
    EXPECT_EQ(take(journal), "G.create G.enable G.create G.enable C.create C.enable D.create D.enable Off.create");
    // D is the deepest object and its hooks run after G's, yet G's reference to it was already
    // set.
    EXPECT_TRUE(g.get_component<Mover>()->target_set_at_create);
    world.step(kFrame);
    // Marker records no start, so just the two Movers show up.
    EXPECT_EQ(take(journal), "G.start D.start");
}

TEST_F(TemplateTest, NestedTemplateWithOverridesAndAdditions) {
    write_template("Weapon/Gun", R"({"name": "Gun", "components": [{"type": "Mover", "speed": 1, "target": "Muzzle"}],
        "children": [{"name": "Muzzle", "components": [{"type": "Mover", "label": "muzzle"}]}]})");
    // The two children nest the same gun. Keys beside "template" apply to the nested root,
    // override paths start at that root with "" meaning the root itself, and components and
    // children are added to what the gun already has. The outer peer path reaches into the nested
    // instance through its new name, Left.
    write_template("Hero/Gunner", R"({"name": "Gunner", "components": [{"type": "Mover", "peer": "Left/Muzzle"}],
        "children": [
          {"template": "Weapon/Gun", "name": "Left", "position": [-1, 0, 0],
           "overrides": [{"path": "Muzzle", "component": "Mover", "fields": {"label": "left", "other": ""}},
                         {"path": "", "component": "Transform", "fields": {"scale": [2, 2, 2]}}],
           "components": [{"type": "Marker"}],
           "children": [{"name": "Sight"}]},
          {"template": "Weapon/Gun", "position": [1, 0, 0], "overrides": [{"path": "Muzzle", "active": false}]}
        ]})");
    Object& g = world.instantiate(*load("Hero/Gunner"));
    Object* left = g.find("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform().local_position(), Vector3(-1, 0, 0));
    EXPECT_EQ(left->transform().local_scale(), Vector3(2, 2, 2));
    EXPECT_NE(left->get_component<Marker>(), nullptr);
    EXPECT_NE(left->find("Sight"), nullptr);
    Object* muzzle = left->find("Muzzle");
    EXPECT_EQ(muzzle->get_component<Mover>()->label, "left");
    EXPECT_EQ(muzzle->get_component<Mover>()->other.get(), &g) << "override references use the outer file's paths";
    // The gun's own path "Muzzle" was written in the inner file and is looked up from the gun,
    // although the gun now sits inside another template.
    EXPECT_EQ(left->get_component<Mover>()->target.get(), &muzzle->transform()) << "inner references stay inner";
    EXPECT_EQ(g.get_component<Mover>()->peer.get(), muzzle->get_component<Mover>());
    Object* right = g.find("Gun");
    ASSERT_NE(right, nullptr) << "an unnamed instance keeps the nested root's name";
    EXPECT_FALSE(right->find("Muzzle")->active_self());
    // The label override belongs to the left gun; the right one keeps the value from the shared
    // file.
    EXPECT_EQ(right->find("Muzzle")->get_component<Mover>()->label, "muzzle");
}

// Every broken file names the file, the object path and, where there is one, the field.
TEST_F(TemplateTest, LoadErrorsNameFilePathAndField) {
    // The path and field must match exactly, and are empty where the error has none, while the
    // problem needs to be just a part of the message. The first member labels the case in a
    // failure report.
    struct Case {
        const char* what;
        const char* text;
        const char* path;
        const char* field;
        const char* problem;
    };
    // Some limits sit close to valid input: 300 does not fit the 8-bit small, though 200 loads
    // elsewhere. A bad reference names the first part not found, so "A/B" reports 'A'. List
    // elements appear with their index, as in Mover.weights[1], counted from 0. Invalid JSON has
    // neither path nor field, since no object was read.
    const Case cases[] = {
        {"unknown component type", R"({"name": "R", "children": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "R/A", "", "unknown component type 'Nope'"},
        {"unknown field", R"({"name": "R", "components": [{"type": "Mover", "sped": 1}]})", "R", "Mover.sped",
         "unknown field"},
        {"bad value", R"({"name": "R", "components": [{"type": "Mover", "speed": "fast"}]})", "R", "Mover.speed",
         "expected a number"},
        {"integer out of range", R"({"name": "R", "components": [{"type": "Mover", "small": 300}]})", "R",
         "Mover.small", "out of range"},
        {"fraction for an integer", R"({"name": "R", "components": [{"type": "Mover", "count": 1.5}]})", "R",
         "Mover.count", "whole number"},
        {"unknown enum name", R"({"name": "R", "components": [{"type": "Mover", "mode": "Swim"}]})", "R", "Mover.mode",
         "unknown Mode value 'Swim'"},
        {"unresolved object reference", R"({"name": "R", "components": [{"type": "Mover", "other": "A/B"}]})", "R",
         "Mover.other", "no object 'A'"},
        {"reference to an object without that component",
         R"({"name": "R", "components": [{"type": "Mover", "peer": "A"}], "children": [{"name": "A"}]})", "R",
         "Mover.peer", "no 'Mover' component"},
        {"bad element in a list", R"({"name": "R", "components": [{"type": "Mover", "weights": [1, "x"]}]})", "R",
         "Mover.weights[1]", "expected a number"},
        {"unknown record field", R"({"name": "R", "components": [{"type": "Mover", "records": [{"b": 1}]}]})", "R",
         "Mover.records[0].b", "unknown field"},
        {"missing resource", R"({"name": "R", "components": [{"type": "Mover", "spawn": "No/Such"}]})", "R",
         "Mover.spawn", "no resource named 'No/Such'"},
        {"missing nested template", R"({"name": "R", "children": [{"template": "No/Such"}]})", "R", "",
         "no template named 'No/Such'"},
        {"unknown object key", R"({"name": "R", "colour": 1})", "R", "", "unknown key 'colour'"},
        {"bad layer", R"({"name": "R", "layer": 40})", "R", "layer", "out of range"},
        {"override of a missing object", R"({"name": "R", "children": [{"template": "Ok",
             "overrides": [{"path": "Nope", "active": false}]}]})",
         "R/Ok", "overrides", "no object 'Nope'"},
        {"invalid JSON", R"({"name": )", "", "", "invalid JSON"},
    };
    // Needed by the override case, which nests it: without this file that case would fail on the
    // missing template instead of the missing object.
    write_template("Ok", R"({"name": "Ok"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_template("Broken", c.text);
        // Every case rewrites the same file name, so each gets a new world whose resources hold
        // nothing from the case before.
        World fresh{WorldOptions{dir.path()}};
        try {
            fresh.resources().load_or_throw<Template>("Broken");
            // Reached when the load does not throw. Without it, a broken file that loads would
            // pass unnoticed, as the checks sit in the handler.
            ADD_FAILURE() << "no error";
        } catch (const LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Broken.template.json"), std::string::npos) << message;
            EXPECT_EQ(e.object_path(), c.path) << message;
            EXPECT_EQ(e.field(), c.field) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
        // The plain load logs the same message and answers null.
        LogCapture cap;
        EXPECT_EQ(fresh.resources().load<Template>("Broken"), nullptr);
        EXPECT_TRUE(cap.contains("Broken.template.json"));
    }
}

TEST_F(TemplateTest, SelfNestingIsAnErrorButSelfReferenceIsFine) {
    // Nesting copies the content in, so a template inside itself would have no end. The spawn
    // field of the second template merely points at a template, so that one can be loaded.
    write_template("Loop", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    try {
        load("Loop");
        ADD_FAILURE() << "no error";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("contains itself"), std::string::npos) << e.what();
    }
    write_template("Again", R"({"name": "Again", "components": [{"type": "Mover", "spawn": "Again"}]})");
    auto t = load("Again");
    ASSERT_TRUE(t);
    EXPECT_EQ(world.instantiate(*t).get_component<Mover>()->spawn, t);
}

TEST_F(TemplateTest, InstantiatePlacementParentAndActive) {
    write_template("Box", R"({"name": "Box", "position": [0, 1, 0]})");
    auto t = load("Box");
    Object& parent = world.create_object("P");
    parent.transform().set_position({10, 0, 0});
    Object& local = world.instantiate(*t, {.parent = &parent.transform()});
    // Without a position in the options, the template's (0, 1, 0) is kept as local to the parent
    // at x = 10. A given position replaces it, as the next instance shows.
    EXPECT_VEC3_NEAR(local.transform().position(), Vector3(10, 1, 0), 1e-6f);
    Object& placed = world.instantiate(*t, {.position = Vector3(5, 5, 5), .rotation = Quaternion::euler(0, 90, 0)});
    EXPECT_VEC3_NEAR(placed.transform().position(), Vector3(5, 5, 5), 1e-6f);
    Object& off = world.instantiate(*t, {.active = false});
    EXPECT_FALSE(off.active_self());
}

TEST_F(TemplateTest, TypedResourceLoads) {
    write("resources/a.txt", "text");
    write_template("T", R"({"name": "T"})");
    Resources& r = world.resources();
    EXPECT_EQ(r.load<TextResource>("a")->text(), "text");
    EXPECT_EQ(r.load<Template>("a"), nullptr) << "wrong type";
    EXPECT_EQ(r.load<TextResource>("missing"), nullptr);
    // Asking for the base type accepts any kind of resource, while the wrong derived type above
    // gives null.
    EXPECT_NE(r.load<Resource>("T"), nullptr);
    EXPECT_TRUE(r.exists("T"));
    EXPECT_EQ(r.load<Template>("T"), r.load<Template>("T")) << "cached";
    // Files where the escaping paths lead: the refusal, not their absence, keeps them out.
    write("a.txt", "outside the resources");
    LogCapture cap;
    // Three ways out of the directory are tried: climbing directly, climbing after a step down
    // (Sub/.. is back at the start and the next .. leaves), and absolute paths.
    EXPECT_EQ(r.load<TextResource>("../a"), nullptr);
    EXPECT_EQ(r.load<TextResource>("Sub/../../a"), nullptr);
    EXPECT_EQ(r.load<TextResource>((dir.path() / "a").string()), nullptr);
    EXPECT_EQ(r.load<TextResource>("/etc/passwd"), nullptr);
    EXPECT_TRUE(cap.contains("invalid resource path"));
    EXPECT_EQ(r.names_with_suffix(".template.json"), std::vector<std::string>{"T"});
}

struct Loader : Component {
    std::shared_ptr<TextResource> got;
    bool waited = false;
    // The operation stays in the coroutine frame across the wait, so its result can be read after
    // the resume. waited is set after the co_await and so proves that the routine got past it.
    Routine run() {
        auto op = world().resources().load_async<TextResource>("a");
        co_await op;
        waited = true;
        got = op->result();
    }
};

TEST_F(TemplateTest, AsynchronousLoadAwaitedByARoutine) {
    write("resources/a.txt", "async");
    Loader& l = world.create_object("L").add_component<Loader>();
    l.start_routine(l.run());
    EXPECT_FALSE(l.waited);
    world.step(kFrame);  // the load completes at the end of this frame
    // The routine had its turn in the first step before the load was done, so it takes a second
    // step to resume it.
    world.step(kFrame);
    // Stops the test here on failure, because got would still be null on the next line.
    ASSERT_TRUE(l.waited);
    EXPECT_EQ(l.got->text(), "async");
}

TEST_F(TemplateTest, SingleInstanceRecordsAndClears) {
    Object& a = world.create_object("A");
    Director& first = a.add_component<Director>();
    EXPECT_EQ(Director::instance(), &first);
    Object& b = world.create_object("B");
    Director& second = b.add_component<Director>();
    // The newest component takes over the record, even while the first is still alive.
    EXPECT_EQ(Director::instance(), &second);
    a.destroy();
    world.step(kFrame);
    EXPECT_EQ(Director::instance(), &second) << "destroying the older one keeps the record";
    b.destroy();
    world.step(kFrame);
    // The record is cleared when the component it points at goes, so no dangling pointer is left
    // behind for later tests.
    EXPECT_EQ(Director::instance(), nullptr);
}

}  // namespace
}  // namespace engine::testing
