/*
 * Supplies components that cover the field kinds a template can set and that report their hooks to
 * a journal chosen by the running test. Each describe function binds JSON field names to members,
 * and register_test_types makes the types known by name, which has to happen before a file using
 * them is loaded. The hooks go through one helper, so entries share the form "name.hook", such as
 * "G.create".
 */
#pragma once
// Component types registered for the template, scene and pool tests.
#include "engine/scene/single_instance.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "tests/engine/scene/recorder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

// Hooks of every component below go here while a test sets it.
inline Journal* g_journal = nullptr;

// With no journal set the call does nothing, so the components also work in tests that do not look
// at hooks.
inline void note(const Component& c, const char* hook) {
    if (g_journal) g_journal->push_back(c.name() + "." + hook);
}

// The values are explicit and leave a gap at 3, so a number in a file stands for the value and not
// the position: 4 is Fly.
enum class Mode { Walk = 1, Run = 2, Fly = 4 };

// Describes its own fields, which lets errors reach inside a list, as in Mover.records[0].b.
struct Record {
    int a = 0;
    Handle<Object> object;
    static void describe(TypeBuilder<Record>& t) { t.field("a", &Record::a).field("object", &Record::object); }
};

class Mover : public Component {
public:
    float speed = 1.0f;
    int count = 0;
    std::uint8_t small = 0;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Walk;
    Color tint;
    Vector3 offset;
    Quaternion turn;
    Curve curve;
    Gradient gradient;
    std::vector<float> weights;
    std::vector<Record> records;
    // Starts with a value, so that a null in the file has something to empty.
    std::optional<float> limit = 1.0f;
    Handle<Transform> target;
    Handle<Object> other;
    Handle<Mover> peer;
    std::shared_ptr<Template> spawn;
    std::shared_ptr<TextResource> text;
    // What on_create saw: references are set before any create runs.
    bool target_set_at_create = false;

    // The strings are the keys used in files and the names shown in errors, so renaming one breaks
    // the JSON in the tests. target_set_at_create is left out because the hook fills it.
    static void describe(TypeBuilder<Mover>& t) {
        t.field("speed", &Mover::speed)
            .field("count", &Mover::count)
            .field("small", &Mover::small)
            .field("flag", &Mover::flag)
            .field("label", &Mover::label)
            .field("mode", &Mover::mode)
            .field("tint", &Mover::tint)
            .field("offset", &Mover::offset)
            .field("turn", &Mover::turn)
            .field("curve", &Mover::curve)
            .field("gradient", &Mover::gradient)
            .field("weights", &Mover::weights)
            .field("records", &Mover::records)
            .field("limit", &Mover::limit)
            .field("target", &Mover::target)
            .field("other", &Mover::other)
            .field("peer", &Mover::peer)
            .field("spawn", &Mover::spawn)
            .field("text", &Mover::text);
    }

protected:
    void on_create() override {
        target_set_at_create = static_cast<bool>(target);
        note(*this, "create");
    }
    void on_enable() override { note(*this, "enable"); }
    void on_start() override { note(*this, "start"); }
    void on_disable() override { note(*this, "disable"); }
    void on_destroy() override { note(*this, "destroy"); }
};

class FastMover : public Mover {
public:
    float boost = 0.0f;
    // base<Mover>() brings in the inherited fields; without it a file could set just boost here.
    static void describe(TypeBuilder<FastMover>& t) { t.base<Mover>().field("boost", &FastMover::boost); }
};

// Records no start, unlike Mover, so expected journals list starts for Movers alone.
class Marker : public Component {
protected:
    void on_create() override { note(*this, "create"); }
    void on_enable() override { note(*this, "enable"); }
    void on_disable() override { note(*this, "disable"); }
    void on_destroy() override { note(*this, "destroy"); }
};

class Director : public SingleInstance<Director> {};

inline void register_test_types() {
    TypeRegistry& r = TypeRegistry::global();
    r.add_component<Mover>("Mover");
    r.add_component<FastMover>("FastMover");
    r.add_component<Marker>("Marker");
    r.add_component<Director>("Director");
    r.add_enum<Mode>("Mode", {{"Walk", Mode::Walk}, {"Run", Mode::Run}, {"Fly", Mode::Fly}});
}

}  // namespace engine::testing
