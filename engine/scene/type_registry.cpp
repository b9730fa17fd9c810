/*
 * Maps component names and C++ types to creation functions and field tables, and converts JSON
 * values into the typed values those fields take. Types have to be registered before they can be
 * looked up; from a found type, a field's compile function leads into the read functions here.
 * These run while a file is loaded, and their results are captured in setters that are applied
 * later, at instantiation. Bad input leaves through LoadContext::fail, which does not return, so
 * the code after a check relies on that check having held.
 */
#include "engine/scene/type_registry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// Linear search in declaration order, so with a repeated name the earlier entry wins. The result
// points into this type's own vector and is null for an unknown name.
const FieldInfo* ComponentType::field(std::string_view field_name) const {
    for (const FieldInfo& f : fields)
        if (f.name == field_name) return &f;
    return nullptr;
}

// Only inheritance declared through TypeBuilder::base counts. That call also copies the base's own
// bases, so this flat search covers indirect ones: if C declares B and B declares A, C's list is
// B, A.
bool ComponentType::is_a(std::type_index t) const {
    if (t == std::type_index(typeid(Component)) || type == t) return true;
    return std::find(bases.begin(), bases.end(), t) != bases.end();
}

TypeRegistry& TypeRegistry::global() {
    // Constructed on the first call, so registration code can run at any point during start-up and
    // still find Transform present.
    static TypeRegistry registry;
    return registry;
}

namespace {

// Transform fields are its local values.
struct TransformFields {
    static void describe(TypeBuilder<Transform>& t) {
        // Going through the setters rather than plain members means each value is first built in a
        // temporary and then handed to Transform by a normal call.
        t.property("position", &Transform::set_local_position)
            .property("rotation", &Transform::set_local_rotation)
            .property("scale", &Transform::set_local_scale);
    }
};

}  // namespace

// Fills the entry by hand because add_component takes fields from T::describe, while Transform's
// fields are described by the separate struct above.
TypeRegistry::TypeRegistry() {
    ComponentType t;
    t.name = "Transform";
    t.type = typeid(Transform);
    t.create = [] { return std::unique_ptr<Component>(std::make_unique<Transform>()); };
    // Field setters cast the void pointer straight back to Transform*, so it must be made from a
    // Transform* and not from the Component*, whose address may differ.
    t.target = [](Component* c) -> void* { return static_cast<Transform*>(c); };
    TypeBuilder<Transform> b;
    TransformFields::describe(b);
    t.fields = std::move(b.fields());
    t.is_transform = true;
    insert(std::move(t));
}

// Repeating a registration with the same name and type returns the existing entry and discards the
// new description. A name held by another type throws before anything is stored.
const ComponentType& TypeRegistry::insert(ComponentType type) {
    if (auto it = by_name_.find(type.name); it != by_name_.end()) {
        if (it->second->type == type.type) return *it->second;
        throw std::logic_error("component type name '" + type.name + "' is already taken by another type");
    }
    // Each entry has its own allocation, so the pointers in both maps and the references handed
    // out survive growth of the vector.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* t = types_.back().get();
    by_name_[t->name] = t;
    // emplace leaves an existing entry alone: a type registered as "A" and then as "B" is found
    // under both names, but lookup by type still gives "A".
    by_type_.emplace(t->type, t);
    return *t;
}

const ComponentType* TypeRegistry::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : it->second;
}

// Matches the exact type only; a derived type that was not registered itself gives null even if
// its base was.
const ComponentType* TypeRegistry::find(const std::type_info& type) const {
    auto it = by_type_.find(std::type_index(type));
    return it == by_type_.end() ? nullptr : it->second;
}

// The pointer stays valid as other enumerations are added, but calling add_enum again for the same
// type replaces the table it points to.
const EnumTable* TypeRegistry::find_enum(const std::type_info& type) const {
    auto it = enums_.find(std::type_index(type));
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::component_names() const {
    std::vector<std::string> out;
    for (const auto& t : types_) out.push_back(t->name);
    // Sorted so that the result does not depend on the order in which modules register.
    std::sort(out.begin(), out.end());
    return out;
}

namespace fields {

void fail_type(const Json& v, const LoadContext& c, std::string_view expected) {
    std::string got = v.dump();
    // Keeps the quoted value to 60 characters: 57 of its own plus the three dots.
    if (got.size() > 60) got = got.substr(0, 57) + "...";
    c.fail("expected " + std::string(expected) + ", got " + got);
}

float read_float(const Json& v, const LoadContext& c) {
    if (!v.is_number()) fail_type(v, c, "a number");
    const double d = v.get<double>();
    // The limit lies just under the largest float, so the narrowing below cannot overflow: 1e39 is
    // refused here instead of becoming infinity.
    if (!std::isfinite(d) || std::fabs(d) > 3.4e38) c.fail("number out of range: " + v.dump());
    return static_cast<float>(d);
}

long long read_integer(const Json& v, const LoadContext& c, long long lo, long long hi) {
    long long n;
    // An unsigned value above hi must be caught before the conversion to long long, where a number
    // such as 2^63 would turn negative and be reported wrongly.
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(hi))
            c.fail("number out of range " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + v.dump());
        n = v.get<long long>();
    } else if (v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>() &&
               std::fabs(v.get<double>()) < 9.2e18) {
        // Whole floats are accepted, so 3.0 reads as 3 while 3.5 is a type error. The 9.2e18 bound
        // sits below 2^63, which keeps this cast defined.
        n = static_cast<long long>(v.get<double>());
    } else {
        fail_type(v, c, "a whole number");
    }
    if (n < lo || n > hi)
        c.fail("number out of range " + std::to_string(lo) + ".." + std::to_string(hi) + ": " + v.dump());
    return n;
}

// Non-negative integers parsed from text are held as unsigned and take the first branch, which
// covers the full 64-bit range. Negative numbers and whole floats go on to read_integer, where -1
// fails against the lower bound of 0.
unsigned long long read_unsigned(const Json& v, const LoadContext& c, unsigned long long hi) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<unsigned long long>();
        if (n > hi) c.fail("number out of range 0.." + std::to_string(hi) + ": " + v.dump());
        return n;
    }
    // The cap at 2^62 keeps the upper bound representable as a signed value when hi is the 64-bit
    // maximum.
    const long long n = read_integer(v, c, 0, static_cast<long long>(std::min<unsigned long long>(hi, 1ull << 62)));
    return static_cast<unsigned long long>(n);
}

bool read_bool(const Json& v, const LoadContext& c) {
    if (!v.is_boolean()) fail_type(v, c, "true or false");
    return v.get<bool>();
}

std::string read_string(const Json& v, const LoadContext& c) {
    if (!v.is_string()) fail_type(v, c, "a string");
    return v.get<std::string>();
}

namespace {

// Reads n numbers from [a, b, ...] or {"x": a, "y": b, ...}.
void read_numbers(const Json& v, const LoadContext& c, float* out, std::size_t n, const char* const* names,
                  std::string_view expected) {
    // An array must have exactly n entries, unlike the object form below.
    if (v.is_array()) {
        if (v.size() != n) fail_type(v, c, expected);
        for (std::size_t i = 0; i < n; ++i) out[i] = read_float(v[i], c);
        return;
    }
    if (v.is_object()) {
        // Keys may come in any order and may be left out; a missing one keeps what the caller put
        // in out, which is zero for the callers here. {"y": 2} read as a Vector3 gives (0, 2, 0),
        // and an unknown key is an error.
        for (const auto& [key, value] : v.items()) {
            std::size_t i = 0;
            while (i < n && key != names[i]) ++i;
            if (i == n) fail_type(v, c, expected);
            out[i] = read_float(value, c);
        }
        return;
    }
    fail_type(v, c, expected);
}

// Shared by the vector readers: n limits how many names count, so "z" is rejected for a Vector2.
const char* const kXyzw[] = {"x", "y", "z", "w"};
const char* const kRect[] = {"x", "y", "width", "height"};

}  // namespace

Vector2 read_vector2(const Json& v, const LoadContext& c) {
    float f[2] = {};
    read_numbers(v, c, f, 2, kXyzw, "[x, y]");
    return {f[0], f[1]};
}

Vector3 read_vector3(const Json& v, const LoadContext& c) {
    float f[3] = {};
    read_numbers(v, c, f, 3, kXyzw, "[x, y, z]");
    return {f[0], f[1], f[2]};
}

Vector4 read_vector4(const Json& v, const LoadContext& c) {
    float f[4] = {};
    read_numbers(v, c, f, 4, kXyzw, "[x, y, z, w]");
    return {f[0], f[1], f[2], f[3]};
}

// The array length selects the meaning: four numbers are quaternion components, normalised so the
// file need not hold a unit quaternion, and three are Euler angles. The object form is not
// accepted.
Quaternion read_quaternion(const Json& v, const LoadContext& c) {
    if (v.is_array() && v.size() == 4) {
        const Vector4 q = read_vector4(v, c);
        return Quaternion{q.x, q.y, q.z, q.w}.normalized();
    }
    if (!v.is_array() || v.size() != 3) fail_type(v, c, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    return Quaternion::euler(read_vector3(v, c));
}

Color read_color(const Json& v, const LoadContext& c) {
    if (v.is_string()) {
        if (auto color = Color::from_hex(v.get<std::string>())) return *color;
        fail_type(v, c, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) fail_type(v, c, "a colour [r, g, b] or [r, g, b, a]");
    // Alpha is 1 unless a fourth number replaces it. Components are not clamped here, so [2, 0, 0]
    // passes through as written.
    Color color{read_float(v[0], c), read_float(v[1], c), read_float(v[2], c), 1.0f};
    if (v.size() == 4) color.a = read_float(v[3], c);
    return color;
}

Rect read_rect(const Json& v, const LoadContext& c) {
    float f[4] = {};
    read_numbers(v, c, f, 4, kRect, "a rectangle [x, y, width, height]");
    return {f[0], f[1], f[2], f[3]};
}

Bounds read_bounds(const Json& v, const LoadContext& c) {
    // Both keys are required, and the size test turns away any extra one.
    if (!v.is_object() || !v.contains("center") || !v.contains("size") || v.size() != 2)
        fail_type(v, c, "bounds {\"center\": [x, y, z], \"size\": [x, y, z]}");
    return {read_vector3(v["center"], c), read_vector3(v["size"], c)};
}

Curve read_curve(const Json& v, LoadContext& c) {
    if (v.is_string()) {
        // A string names a curve resource, which may be loaded at this point; this is why the
        // context is not const here.
        auto r = c.resources.load_or_throw<CurveResource>(v.get<std::string>());
        if (!r) c.fail("no curve named '" + v.get<std::string>() + "'");
        return r->curve();
    }
    if (!v.is_object() || !v.contains("keys") || !v["keys"].is_array())
        fail_type(v, c, "a curve {\"keys\": [[time, value, in, out], ...]} or a curve name");
    std::vector<Keyframe> keys;
    for (const Json& k : v["keys"]) {
        // Anything the file leaves out keeps Keyframe's default, such as the tangents in the
        // two-number form.
        Keyframe key;
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            key.time = read_float(k[0], c);
            key.value = read_float(k[1], c);
            if (k.size() == 4) {
                key.in_tangent = read_float(k[2], c);
                key.out_tangent = read_float(k[3], c);
            }
        } else if (k.is_object()) {
            for (const auto& [name, value] : k.items()) {
                if (name == "time") key.time = read_float(value, c);
                else if (name == "value") key.value = read_float(value, c);
                else if (name == "in") key.in_tangent = read_float(value, c);
                else if (name == "out") key.out_tangent = read_float(value, c);
                else fail_type(k, c, "a key {\"time\", \"value\", \"in\", \"out\"}");
            }
        } else {
            fail_type(k, c, "a key [time, value] or [time, value, in, out]");
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Gradient read_gradient(const Json& v, const LoadContext& c) {
    if (!v.is_object())
        fail_type(v, c, "a gradient {\"colors\": [[time, colour], ...], \"alphas\": [[time, alpha], ...]}");
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientMode mode = GradientMode::Blend;
    for (const auto& [key, value] : v.items()) {
        if (key == "colors" && value.is_array()) {
            for (const Json& k : value) {
                if (!k.is_array() || k.size() != 2) fail_type(k, c, "a colour key [time, colour]");
                // The file puts time first but the key structs take it last, hence the swapped
                // indices: [0.5, "#FF0000"] becomes red at time 0.5. The alpha keys below do the
                // same.
                colors.push_back({read_color(k[1], c), read_float(k[0], c)});
            }
        } else if (key == "alphas" && value.is_array()) {
            for (const Json& k : value) {
                if (!k.is_array() || k.size() != 2) fail_type(k, c, "an alpha key [time, alpha]");
                alphas.push_back({read_float(k[1], c), read_float(k[0], c)});
            }
        } else if (key == "mode" && value.is_string() && (value == "blend" || value == "fixed")) {
            mode = value == "fixed" ? GradientMode::Fixed : GradientMode::Blend;
        } else {
            // Also reached when a known key holds the wrong kind of value, for example "colors"
            // given as a string.
            fail_type(v, c, "a gradient with \"colors\", \"alphas\" and \"mode\" (\"blend\" or \"fixed\")");
        }
    }
    return Gradient(std::move(colors), std::move(alphas), mode);
}

// Names are matched exactly against the registered table, and an enumeration without a table
// accepts only numbers. A number needs only to fit in an int; it is not compared with the table's
// values.
long long read_enum(const Json& v, const LoadContext& c, const EnumTable* table) {
    if (v.is_string()) {
        if (!table) c.fail("this enumeration takes numbers only, got " + v.dump());
        const std::string name = v.get<std::string>();
        for (const auto& [n, value] : table->values)
            if (n == name) return value;
        std::string names;
        for (const auto& [n, value] : table->values) names += (names.empty() ? "" : ", ") + n;
        c.fail("unknown " + table->type_name + " value '" + name + "' (one of " + names + ")");
    }
    return read_integer(v, c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Resolves the path while the file loads. The handle itself is assigned later, through the
// deferred step set up in fields::compile.
ReferenceTarget read_reference(const Json& v, const LoadContext& c, const std::type_info* component) {
    return c.resolve(read_string(v, c), component);
}

// The matches function carries the field's resource type. The caller downcasts the result with
// static_pointer_cast, which does no check of its own, so a resource of another type must not be
// returned.
std::shared_ptr<Resource> read_resource(const Json& v, LoadContext& c, bool (*matches)(const Resource&)) {
    const std::string name = read_string(v, c);
    auto r = c.resources.load_matching(name, matches, Resources::BrokenFiles::Throw);
    if (!r) c.fail("no resource named '" + name + "' of the field's type");
    return r;
}

}  // namespace fields
}  // namespace engine
