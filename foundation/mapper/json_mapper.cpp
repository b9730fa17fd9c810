/*
 * Converts between C++ values and JSON, driven by TypeInfo descriptions. Writing starts in ToJson,
 * and WriteValue recurses through wrappers, containers and members into a JsonWriter. Reading
 * starts in ReadValue, which takes one token and lets ReadCurrent pick ReadArray, ReadObject or
 * ConvertScalar; these call ReadValue again for nested values. Values travel as std::any, and an
 * empty one stands for null or for the end of an array. A single State holds the exporter and
 * importer tables, the per-type caches and the shared writer.
 */
#include "foundation/mapper/json_mapper.h"

#include "engine/base/format.h"
#include "foundation/json/json_exception.h"

#include <charconv>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

namespace KorviPlugin::Data::Json {
namespace {

// Type descriptions as the mapper uses them, each built once per type.
struct ArrayMetadata {
    // Called when an element is needed, not while the metadata is built, so a type that contains
    // itself causes no endless recursion there.
    TypeRef element_type = nullptr;
    bool is_array = false;
    bool is_list = false;
};

struct PropertyMetadata {
    // Points into the type's own member list, so a description must stay alive, with that list
    // unchanged, once it has been cached.
    const MemberInfo* Info = nullptr;
    bool IsField = false;
    TypeRef Type = nullptr;
};

struct ObjectMetadata {
    // Set for dictionaries alone; ReadObject checks is_dictionary before calling it.
    TypeRef element_type = nullptr;
    bool is_dictionary = false;
    std::unordered_map<std::string, PropertyMetadata> properties;
};

using ConversionOp = std::function<std::any(const std::any&)>;
using ImporterTable =
    std::unordered_map<const TypeInfo*, std::unordered_map<const TypeInfo*, JsonMapper::ImporterFunc>>;

// "MM/dd/yyyy HH:mm:ss", the invariant general date and time form.
std::string FormatDateTime(const DateTime& value) {
    using namespace std::chrono;
    // Rounding down instead of toward zero keeps the time of day non-negative before 1970: one
    // second before the epoch falls on 12/31/1969 at 23:59:59. Fractions of a second are dropped.
    const auto seconds = floor<std::chrono::seconds>(value);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date(days);
    const hh_mm_ss<std::chrono::seconds> time(seconds - days);
    return engine::format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", static_cast<unsigned>(date.month()),
                          static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                          time.minutes().count(), time.seconds().count());
}

// Reads the general form written above, "MM/dd/yyyy" alone, or ISO 8601
// "yyyy-MM-dd[THH:mm:ss]" (a trailing Z allowed).
DateTime ParseDateTime(std::string_view text) {
    auto fail = [] { return std::invalid_argument("String was not recognized as a valid DateTime."); };
    std::size_t pos = 0;
    // Reads at most `digits_max` digits at `pos` and fails below `digits_min`. number(4, 4) on
    // "20245" takes 2024 and leaves the 5, which the next check then rejects. The low limits also
    // keep `value` from overflowing.
    auto number = [&](int digits_min, int digits_max) {
        int value = 0;
        std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' &&
               static_cast<int>(pos - start) < digits_max) {
            value = value * 10 + (text[pos++] - '0');
        }
        if (static_cast<int>(pos - start) < digits_min) throw fail();
        return value;
    };
    auto expect = [&](char c) {
        if (pos >= text.size() || text[pos] != c) throw fail();
        ++pos;
    };
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The fifth character tells the forms apart: "2024-03-05" has a '-' there, "03/05/2024" a '5'.
    const bool iso = text.size() >= 5 && text[4] == '-';
    if (iso) {
        year = number(4, 4);
        expect('-');
        month = number(1, 2);
        expect('-');
        day = number(1, 2);
    } else {
        month = number(1, 2);
        expect('/');
        day = number(1, 2);
        expect('/');
        year = number(4, 4);
    }
    // The time is optional as a whole: once anything follows the date, hour, minute and second are
    // all required.
    if (pos < text.size()) {
        expect(iso ? 'T' : ' ');
        hour = number(1, 2);
        expect(':');
        minute = number(1, 2);
        expect(':');
        second = number(1, 2);
        // The Z is stepped over without shifting the time, so the text gives the same DateTime
        // with or without it.
        if (iso && pos < text.size() && text[pos] == 'Z') ++pos;
    }
    if (pos != text.size()) throw fail();
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects days the month does not have, such as 02/30/2024. Hour 24 and second 60 are
    // refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) throw fail();
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

// The importers' range check: a value the target cannot hold is an overflow.
template <class To>
std::any Checked(std::int64_t value) {
    bool fits;
    if constexpr (std::is_signed_v<To>) {
        fits = value >= std::numeric_limits<To>::min() && value <= std::numeric_limits<To>::max();
    } else {
        // The sign is tested first because the cast would turn -1 into a huge positive number. For
        // std::uint8_t, 255 fits while 256 and -1 overflow.
        fits = value >= 0 && static_cast<std::uint64_t>(value) <= std::numeric_limits<To>::max();
    }
    if (!fits) throw std::overflow_error("Value was either too large or too small for " + TypeOf<To>().name + ".");
    return std::any(static_cast<To>(value));
}

// Everything the mapper shares between calls. The tables are keyed by the address of a TypeInfo,
// so a type needs one single description object. The caches and the writer have a mutex each, but
// the exporter and importer tables have none: finish registering before other threads convert.
struct State {
    std::unordered_map<const TypeInfo*, JsonMapper::ExporterFunc> base_exporters_table;
    std::unordered_map<const TypeInfo*, JsonMapper::ExporterFunc> custom_exporters_table;
    ImporterTable base_importers_table;
    ImporterTable custom_importers_table;

    std::unordered_map<const TypeInfo*, ArrayMetadata> array_metadata;
    std::mutex array_metadata_lock;
    // Keyed by target and source type. The pointer leads into the target's `implicit_from` list;
    // null records that there is no conversion.
    std::map<std::pair<const TypeInfo*, const TypeInfo*>, const ConversionOp*> conv_ops;
    std::mutex conv_ops_lock;
    std::unordered_map<const TypeInfo*, ObjectMetadata> object_metadata;
    std::mutex object_metadata_lock;
    std::unordered_map<const TypeInfo*, std::vector<PropertyMetadata>> type_properties;
    std::mutex type_properties_lock;

    JsonWriter static_writer;
    std::mutex static_writer_lock;

    State() {
        RegisterBaseExporters();
        RegisterBaseImporters();
    }

    template <class T>
    void BaseExporter(std::function<void(const T&, JsonWriter&)> exporter) {
        // Hides the typed exporter behind a `const void*`. The cast back holds because WriteValue
        // looks the entry up by the description of the very object it passes.
        base_exporters_table[&TypeOf<T>()] = [exporter = std::move(exporter)](const void* obj, JsonWriter& writer) {
            exporter(*static_cast<const T*>(obj), writer);
        };
    }

    template <class TJson, class TValue>
    void BaseImporter(std::function<std::any(const TJson&)> importer) {
        // The pointer form of any_cast gives null on a mismatch, so `input` must hold exactly a
        // TJson. The table key ensures this, as ConvertScalar looks up by the type TokenValue
        // reports for the value.
        base_importers_table[&TypeOf<TJson>()][&TypeOf<TValue>()] =
            [importer = std::move(importer)](const std::any& input) { return importer(*std::any_cast<TJson>(&input)); };
    }

    // Types that the writer does not take directly are widened first. Those up to 16 bits fit
    // std::int32_t, but std::uint32_t needs 64 bits, since 3000000000 is beyond the signed 32-bit
    // range. A char becomes a string of length one.
    void RegisterBaseExporters() {
        BaseExporter<std::int8_t>([](const std::int8_t& v, JsonWriter& w) { w.Write(static_cast<std::int32_t>(v)); });
        BaseExporter<std::uint8_t>([](const std::uint8_t& v, JsonWriter& w) { w.Write(static_cast<std::int32_t>(v)); });
        BaseExporter<std::int16_t>([](const std::int16_t& v, JsonWriter& w) { w.Write(static_cast<std::int32_t>(v)); });
        BaseExporter<std::uint16_t>(
            [](const std::uint16_t& v, JsonWriter& w) { w.Write(static_cast<std::int32_t>(v)); });
        BaseExporter<std::uint32_t>(
            [](const std::uint32_t& v, JsonWriter& w) { w.Write(static_cast<std::uint64_t>(v)); });
        BaseExporter<std::uint64_t>([](const std::uint64_t& v, JsonWriter& w) { w.Write(v); });
        BaseExporter<char>([](const char& v, JsonWriter& w) { w.Write(std::string_view(&v, 1)); });
        BaseExporter<DateTime>([](const DateTime& v, JsonWriter& w) { w.Write(std::string_view(FormatDateTime(v))); });
    }

    // Each entry pairs the type a token yields with the type wanted. Narrowing and
    // signed-to-unsigned steps go through Checked, so 300 for a std::uint8_t throws instead of
    // wrapping to 44.
    void RegisterBaseImporters() {
        using std::int32_t;
        BaseImporter<int32_t, std::int8_t>([](const int32_t& v) { return Checked<std::int8_t>(v); });
        BaseImporter<int32_t, std::uint8_t>([](const int32_t& v) { return Checked<std::uint8_t>(v); });
        BaseImporter<int32_t, std::int16_t>([](const int32_t& v) { return Checked<std::int16_t>(v); });
        BaseImporter<int32_t, std::uint16_t>([](const int32_t& v) { return Checked<std::uint16_t>(v); });
        BaseImporter<int32_t, std::uint32_t>([](const int32_t& v) { return Checked<std::uint32_t>(v); });
        BaseImporter<int32_t, std::uint64_t>([](const int32_t& v) { return Checked<std::uint64_t>(v); });
        BaseImporter<int32_t, float>([](const int32_t& v) { return std::any(static_cast<float>(v)); });
        BaseImporter<int32_t, double>([](const int32_t& v) { return std::any(static_cast<double>(v)); });
        // An unsigned value above 2147483647 does not fit std::int32_t and arrives as
        // std::int64_t, so this target needs a second entry.
        BaseImporter<std::int64_t, std::uint32_t>([](const std::int64_t& v) { return Checked<std::uint32_t>(v); });
        BaseImporter<std::string, char>([](const std::string& v) {
            if (v.size() != 1) throw std::invalid_argument("String must be exactly one character long.");
            return std::any(v[0]);
        });
        BaseImporter<std::string, DateTime>([](const std::string& v) { return std::any(ParseDateTime(v)); });
    }
};

// Built on the first call, which the language makes thread-safe, so registration during static
// initialization already finds the built-in tables in place.
State& state() {
    static State s;
    return s;
}

// The cache entry for `type`, built on first need outside the lock; when another
// thread inserted one meanwhile, that one stays.
template <class Map, class Build>
const typename Map::mapped_type& Cached(Map& cache, std::mutex& lock, const TypeInfo& type, Build build) {
    {
        std::lock_guard guard(lock);
        auto it = cache.find(&type);
        // The reference stays valid after the lock is released, because an unordered_map does not
        // move its elements when it grows and nothing erases cache entries.
        if (it != cache.end()) return it->second;
    }
    // If `build` throws, nothing is cached, and the next call for this type builds again.
    typename Map::mapped_type built = build();
    std::lock_guard guard(lock);
    return cache.try_emplace(&type, std::move(built)).first->second;
}

const ArrayMetadata& GetArrayMetadata(const TypeInfo& type) {
    State& s = state();
    return Cached(s.array_metadata, s.array_metadata_lock, type, [&] {
        ArrayMetadata data;
        data.is_array = type.kind == TypeKind::Array;
        data.is_list = type.kind == TypeKind::List;
        data.element_type = type.element;
        return data;
    });
}

const ObjectMetadata& GetObjectMetadata(const TypeInfo& type) {
    State& s = state();
    return Cached(s.object_metadata, s.object_metadata_lock, type, [&] {
        ObjectMetadata data;
        data.is_dictionary = type.kind == TypeKind::Dictionary;
        if (data.is_dictionary) data.element_type = type.element;
        for (const MemberInfo& m : type.members) {
            if (!m.is_field && m.name == "Item") continue;  // indexers are not members
            // ReadObject finds members by name, so two with the same name could not be told apart;
            // the build fails instead of picking one.
            if (!data.properties.emplace(m.name, PropertyMetadata{&m, m.is_field, m.type}).second) {
                throw std::logic_error("type " + type.name + " describes the member " + m.name + " twice");
            }
        }
        return data;
    });
}

const std::vector<PropertyMetadata>& GetTypeProperties(const TypeInfo& type) {
    State& s = state();
    return Cached(s.type_properties, s.type_properties_lock, type, [&] {
        std::vector<PropertyMetadata> list;
        // Two passes put properties ahead of fields, each group in described order. WriteValue
        // follows this list, so it fixes the key order in the JSON: field a, property B, field c
        // come out as B, a, c.
        for (bool fields : {false, true}) {
            for (const MemberInfo& m : type.members) {
                if (m.is_field != fields || (!fields && m.name == "Item")) continue;
                list.push_back(PropertyMetadata{&m, m.is_field, m.type});
            }
        }
        return list;
    });
}

// The target type's implicit conversion from `source`, or null; misses are cached too.
const ConversionOp* GetConvOp(const TypeInfo& target, const TypeInfo& source) {
    State& s = state();
    const auto key = std::make_pair(&target, &source);
    {
        std::lock_guard guard(s.conv_ops_lock);
        auto it = s.conv_ops.find(key);
        if (it != s.conv_ops.end()) return it->second;
    }
    const ConversionOp* op = nullptr;
    for (const auto& [from, convert] : target.implicit_from) {
        // Descriptions are compared by address. The loop does not stop at a match, so the last
        // entry for a source type wins.
        if (&from() == &source) op = &convert;
    }
    std::lock_guard guard(s.conv_ops_lock);
    return s.conv_ops.try_emplace(key, op).first->second;
}

const JsonMapper::ImporterFunc* FindImporter(const ImporterTable& table, const TypeInfo& json_type,
                                             const TypeInfo& value_type) {
    // Uses find, not operator[], so that a lookup cannot add empty entries to a table; null tells
    // ConvertScalar to try its next step.
    auto outer = table.find(&json_type);
    if (outer == table.end()) return nullptr;
    auto inner = outer->second.find(&value_type);
    return inner == outer->second.end() ? nullptr : &inner->second;
}

// The token's value and the type of that value.
std::pair<const TypeInfo*, std::any> TokenValue(const JsonReader& reader) {
    // The type returned must be the exact type inside the std::any, since the importers cast by
    // it. ReadCurrent calls this for scalar tokens only, which leaves strings to the default
    // branch.
    switch (reader.Token()) {
        case JsonToken::Int: return {&TypeOf<std::int32_t>(), reader.IntValue()};
        case JsonToken::Long:
            if (reader.IsUnsigned()) return {&TypeOf<std::uint64_t>(), reader.ULongValue()};
            return {&TypeOf<std::int64_t>(), reader.LongValue()};
        case JsonToken::Float: return {&TypeOf<float>(), reader.FloatValue()};
        case JsonToken::Double: return {&TypeOf<double>(), reader.DoubleValue()};
        case JsonToken::Boolean: return {&TypeOf<bool>(), reader.BoolValue()};
        default: return {&TypeOf<std::string>(), std::string(reader.StringValue())};
    }
}

// Used for the error message in ConvertScalar; it covers the seven types TokenValue can produce.
std::string ValueText(const std::any& value) {
    if (auto* v = std::any_cast<std::int32_t>(&value)) return engine::format_value(*v);
    if (auto* v = std::any_cast<std::int64_t>(&value)) return engine::format_value(*v);
    if (auto* v = std::any_cast<std::uint64_t>(&value)) return std::to_string(*v);
    if (auto* v = std::any_cast<float>(&value)) return engine::format_value(*v);
    if (auto* v = std::any_cast<double>(&value)) return engine::format_value(*v);
    if (auto* v = std::any_cast<bool>(&value)) return engine::format_value(*v);
    if (auto* v = std::any_cast<std::string>(&value)) return *v;
    return {};
}

// The number is widened to 64 bits with its sign kept: -1 becomes 0xFFFFFFFFFFFFFFFF. An input
// that is not an integer, such as a string holding the member's name, throws.
std::any EnumFromNumber(const TypeInfo& type, const std::any& input) {
    if (auto* v = std::any_cast<std::int32_t>(&input))
        return type.enum_from(static_cast<std::uint64_t>(static_cast<std::int64_t>(*v)));
    if (auto* v = std::any_cast<std::int64_t>(&input)) return type.enum_from(static_cast<std::uint64_t>(*v));
    if (auto* v = std::any_cast<std::uint64_t>(&input)) return type.enum_from(*v);
    throw std::invalid_argument(
        "The value passed in must be an enum base or an underlying type for an enum, such as an Int32.");
}

std::any ConvertScalar(const TypeInfo& inst_type, const TypeInfo& value_type, const TypeInfo& json_type,
                       std::any&& input) {
    // The order of these steps sets the priority. An exact match or an `any` target takes the
    // value as it is, so an importer registered for equal types is not consulted. Custom importers
    // then come before the base ones, which lets them override a built-in conversion or the enum
    // handling. An implicit conversion is the last resort before the error.
    if (&value_type == &json_type || value_type.kind == TypeKind::Any) return std::move(input);
    State& s = state();
    if (const auto* importer = FindImporter(s.custom_importers_table, json_type, value_type)) return (*importer)(input);
    if (const auto* importer = FindImporter(s.base_importers_table, json_type, value_type)) return (*importer)(input);
    if (value_type.kind == TypeKind::Enum) return EnumFromNumber(value_type, input);
    if (const ConversionOp* op = GetConvOp(value_type, json_type)) return (*op)(input);
    throw JsonException(engine::format("Can't assign value '{0}' (type {1}) to type {2}", ValueText(input),
                                       json_type.name, inst_type.name));
}

// Skips the value that follows a member name, with everything nested in it.
void SkipValue(JsonReader& reader) {
    // Moves onto the value's first token; a scalar ends there. For a container, one counter covers
    // objects and arrays alike: {"a":[1]} runs 1, 2, 1, 0 and leaves the reader on the closing
    // token, where ReadObject expects it.
    reader.Read();
    if (reader.Token() != JsonToken::ObjectStart && reader.Token() != JsonToken::ArrayStart) return;
    int depth = 1;
    while (depth > 0 && reader.Read()) {
        switch (reader.Token()) {
            case JsonToken::ObjectStart:
            case JsonToken::ArrayStart: ++depth; break;
            case JsonToken::ObjectEnd:
            case JsonToken::ArrayEnd: --depth; break;
            default: break;
        }
    }
}

// Declared ahead because reading is mutually recursive: ReadCurrent calls ReadArray and
// ReadObject, which return to it through ReadValue.
std::any ReadCurrent(const TypeInfo& inst_type, JsonReader& reader);

std::any ReadArray(const TypeInfo& inst_type, JsonReader& reader) {
    const ArrayMetadata& meta = GetArrayMetadata(inst_type);
    // The target has to be an array or list type itself; an `any` is neither, so a JSON array
    // cannot be read into one.
    if (!meta.is_array && !meta.is_list) {
        throw JsonException(engine::format("Type {0} can't act as an array", inst_type.name));
    }
    const TypeInfo& element = meta.element_type();
    std::vector<std::any> items;
    std::any list;
    // A list is created first and filled item by item. An array's items are collected until the
    // end is reached, then passed to make_array together.
    if (meta.is_list) {
        if (!inst_type.create)
            throw std::runtime_error("No parameterless constructor defined for type " + inst_type.name);
        list = inst_type.create();
    }
    for (;;) {
        std::any item = JsonMapper::ReadValue(element, reader);
        // Both tests are needed. A null element is also empty, but leaves the reader on Null; a
        // nested array also leaves it on ArrayEnd, but has a value. In [[1],null] the loop
        // therefore runs past both elements and stops at the outer bracket.
        if (!item.has_value() && reader.Token() == JsonToken::ArrayEnd) break;
        if (meta.is_list) {
            inst_type.add(list, std::move(item));
        } else {
            items.push_back(std::move(item));
        }
    }
    return meta.is_list ? list : inst_type.make_array(std::move(items));
}

std::any ReadObject(const TypeInfo& inst_type, const TypeInfo& value_type, JsonReader& reader) {
    const ObjectMetadata& meta = GetObjectMetadata(value_type);
    if (!value_type.create)
        throw std::runtime_error("No parameterless constructor defined for type " + value_type.name);
    std::any instance = value_type.create();
    // This address leads into `instance`, so the object must not be moved or replaced while its
    // members are being set.
    void* target = value_type.mutable_address(instance);
    for (;;) {
        reader.Read();
        if (reader.Token() == JsonToken::ObjectEnd) break;
        if (reader.Token() != JsonToken::PropertyName) {
            throw std::invalid_argument("expected a member name, not token " +
                                        std::to_string(static_cast<int>(reader.Token())));
        }
        // Copied because reading the value moves the reader on, while the name is still needed
        // afterwards for the dictionary entry.
        const std::string property(reader.StringValue());
        auto it = meta.properties.find(property);
        // Described members come before dictionary entries, so a key that names a member of a
        // dictionary type sets the member.
        if (it != meta.properties.end()) {
            const PropertyMetadata& member = it->second;
            // Read even when there is no setter, since the reader has to get past the value to
            // reach the next name.
            std::any value = JsonMapper::ReadValue(member.Type(), reader);
            if (member.Info->set) member.Info->set(target, std::move(value));  // a read-only value is dropped
        } else if (meta.is_dictionary) {
            value_type.add_entry(instance, property, JsonMapper::ReadValue(meta.element_type(), reader));
        } else if (reader.SkipNonMembers()) {
            SkipValue(reader);
        } else {
            throw JsonException(
                engine::format("The type {0} doesn't have the property '{1}'", inst_type.name, property));
        }
    }
    return instance;
}

std::any ReadCurrent(const TypeInfo& inst_type, JsonReader& reader) {
    // Expects the reader to be on the value's first token already, unlike ReadValue, which
    // advances first.
    const JsonToken token = reader.Token();
    if (inst_type.kind == TypeKind::Reference) {
        // A reference is transparent: null, or the referred value made on the heap.
        if (token == JsonToken::Null) return {};
        // Works on the same token with the referred type, so nested references unwrap one level
        // per call.
        std::any value = ReadCurrent(inst_type.underlying(), reader);
        return value.has_value() ? inst_type.wrap(std::move(value)) : std::any();
    }
    // Conversion works on the type inside an optional, and `wrapped` puts the result back into the
    // optional. An empty result stays empty and so still means null.
    const TypeInfo& value_type = inst_type.kind == TypeKind::Nullable ? inst_type.underlying() : inst_type;
    auto wrapped = [&](std::any&& value) {
        return inst_type.kind == TypeKind::Nullable && value.has_value() ? inst_type.wrap(std::move(value))
                                                                         : std::move(value);
    };
    switch (token) {
        case JsonToken::Null:
            // Asks the declared type, not the one inside it, so that an optional can take null
            // even where its content cannot.
            if (inst_type.accepts_null) return {};
            throw JsonException(engine::format("Can't assign null to an instance of type {0}", inst_type.name));
        case JsonToken::Int:
        case JsonToken::Long:
        case JsonToken::Float:
        case JsonToken::Double:
        case JsonToken::String:
        case JsonToken::Boolean: {
            auto [json_type, input] = TokenValue(reader);
            return wrapped(ConvertScalar(inst_type, value_type, *json_type, std::move(input)));
        }
        case JsonToken::ArrayStart: return ReadArray(inst_type, reader);
        case JsonToken::ObjectStart: return wrapped(ReadObject(inst_type, value_type, reader));
        default: return {};
    }
}

// Each cast relies on `kind` naming the object's real type. IsDirect must list the same kinds: one
// listed there but not handled here would write nothing.
void WriteDirect(const TypeInfo& type, const void* obj, JsonWriter& writer) {
    switch (type.kind) {
        case TypeKind::String: writer.Write(std::string_view(*static_cast<const std::string*>(obj))); return;
        case TypeKind::Float: writer.Write(*static_cast<const float*>(obj)); return;
        case TypeKind::Double: writer.Write(*static_cast<const double*>(obj)); return;
        case TypeKind::Int32: writer.Write(*static_cast<const std::int32_t*>(obj)); return;
        case TypeKind::Bool: writer.Write(*static_cast<const bool*>(obj)); return;
        case TypeKind::Int64: writer.Write(*static_cast<const std::int64_t*>(obj)); return;
        default: return;
    }
}

bool IsDirect(TypeKind kind) {
    return kind == TypeKind::String || kind == TypeKind::Float || kind == TypeKind::Double || kind == TypeKind::Int32 ||
           kind == TypeKind::Bool || kind == TypeKind::Int64;
}

}  // namespace

std::string JsonMapper::ToJson(const TypeInfo& type, const void* obj) {
    State& s = state();
    // Held for the whole conversion because all calls share one writer. The mutex is not
    // recursive, so an exporter must use the writer it is given and not call ToJson itself.
    std::lock_guard guard(s.static_writer_lock);
    // Also clears what a conversion that ended in an exception may have left behind.
    s.static_writer.Reset();
    WriteValue(type, obj, s.static_writer, true, 0);
    return s.static_writer.ToString();
}

void JsonMapper::WriteValue(const TypeInfo& declared, const void* obj, JsonWriter& writer, bool writer_is_private,
                            int depth) {
    // Stops reference cycles, which would otherwise recurse without end. Arrays, dictionaries and
    // objects add one level each; unwrapping an optional, reference or `any` adds none.
    if (depth > max_nesting_depth) {
        throw JsonException(
            engine::format("Max allowed object depth reached while trying to export from type {0}", declared.name));
    }
    // Optionals, references and anys stand for the value they hold.
    const TypeInfo* type = &declared;
    // Peels off one wrapper per round, so an optional that holds an `any` that holds a number ends
    // at the number. An empty wrapper makes `obj` null, which is written as JSON null below.
    while (obj) {
        if (type->kind == TypeKind::Nullable || type->kind == TypeKind::Reference) {
            obj = type->unwrap(obj);
            type = &type->underlying();
        } else if (type->kind == TypeKind::Any) {
            const std::any& any = *static_cast<const std::any*>(obj);
            if (!any.has_value()) {
                obj = nullptr;
                break;
            }
            // The static type is unknown here, so the description is looked up by the stored
            // value's runtime type; a type without one cannot be written.
            type = FindType(any.type());
            if (!type) throw std::logic_error("no JSON description of " + detail::Demangle(any.type().name()));
            obj = type->address(any);
        } else {
            break;
        }
    }
    if (!obj) {
        writer.WriteNull();
        return;
    }
    if (IsDirect(type->kind)) {
        WriteDirect(*type, obj, writer);
        return;
    }

    const int nested = depth + 1;
    if (type->kind == TypeKind::Array || type->kind == TypeKind::List) {
        writer.WriteArrayStart();
        const TypeInfo& element = type->element();
        type->for_each(obj, [&](const void* item) { WriteValue(element, item, writer, writer_is_private, nested); });
        writer.WriteArrayEnd();
        return;
    }
    if (type->kind == TypeKind::Dictionary) {
        writer.WriteObjectStart();
        const TypeInfo& element = type->element();
        type->for_each_entry(obj, [&](const std::string& key, const void* value) {
            writer.WritePropertyName(key);
            WriteValue(element, value, writer, writer_is_private, nested);
        });
        writer.WriteObjectEnd();
        return;
    }
    State& s = state();
    // Custom exporters come first, so registering one replaces the built-in form of a type. Direct
    // kinds, arrays, lists and dictionaries have already returned above, so an exporter registered
    // for one of those is not called.
    if (auto it = s.custom_exporters_table.find(type); it != s.custom_exporters_table.end()) {
        it->second(obj, writer);
        return;
    }
    if (auto it = s.base_exporters_table.find(type); it != s.base_exporters_table.end()) {
        it->second(obj, writer);
        return;
    }
    if (type->kind == TypeKind::Enum) {
        const TypeKind underlying = type->underlying().kind;
        const std::uint64_t bits = type->enum_bits(obj);
        // Enums with these underlying types are written as unsigned 64-bit numbers, which is why a
        // negative std::int64_t value throws.
        if (underlying == TypeKind::Int64 || underlying == TypeKind::UInt32 || underlying == TypeKind::UInt64) {
            if (underlying == TypeKind::Int64 && static_cast<std::int64_t>(bits) < 0) {
                throw std::overflow_error("Value was either too large or too small for a UInt64.");
            }
            writer.Write(bits);
        } else {
            // Narrowing restores the sign: for an underlying std::int32_t, -1 is held as 64 set
            // bits and comes out as -1 again.
            writer.Write(static_cast<std::int32_t>(static_cast<std::int64_t>(bits)));
        }
        return;
    }
    writer.WriteObjectStart();
    for (const PropertyMetadata& p : GetTypeProperties(*type)) {
        if (!p.Info->get) continue;  // a property that cannot be read
        writer.WritePropertyName(p.Info->name);
        const TypeInfo& member_type = p.Type();
        // The value's address is used only inside the callback, so a getter may pass a temporary.
        p.Info->get(obj, [&](const void* value) { WriteValue(member_type, value, writer, writer_is_private, nested); });
    }
    writer.WriteObjectEnd();
}

std::any JsonMapper::ReadValue(const TypeInfo& inst_type, JsonReader& reader) {
    reader.Read();
    // Tells ReadArray that there are no more elements; the caller has to check the token, as a
    // null value returns the same empty result.
    if (reader.Token() == JsonToken::ArrayEnd) return {};
    return ReadCurrent(inst_type, reader);
}

void JsonMapper::RegisterExporter(const TypeInfo& type, ExporterFunc exporter) {
    // Replaces an earlier entry for the type. WriteValue removes optionals, references and `any`
    // before its lookup, so register the inner type; the exporter receives that inner object's
    // address.
    state().custom_exporters_table[&type] = std::move(exporter);
}

void JsonMapper::RegisterImporter(const TypeInfo& json_type, const TypeInfo& value_type, ImporterFunc importer) {
    // `json_type` must be a type TokenValue returns, or the entry is not found. Int and Long
    // tokens yield different types, so an importer for both needs two registrations. The result is
    // used as returned, without a range check.
    state().custom_importers_table[&json_type][&value_type] = std::move(importer);
}

// Empties the custom table alone, so the built-in exporters apply again.
void JsonMapper::UnregisterExporters() { state().custom_exporters_table.clear(); }
void JsonMapper::UnregisterImporters() { state().custom_importers_table.clear(); }

}  // namespace KorviPlugin::Data::Json
