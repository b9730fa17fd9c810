#pragma once
// Maps C++ values to JSON text and back, on the token level: values are written
// through a JsonWriter and read through a JsonReader, with no node tree between.
// Types are known through their descriptions (type_description.h).
//
// Writing: strings and null; float, double, int32, bool, int64 directly; then
// (one level deeper) arrays and lists, dictionaries, custom exporters, base
// exporters (small integers as int32, uint32 and uint64 unsigned, char as a
// one-character string, dates as "MM/dd/yyyy HH:mm:ss"), enums by number, and
// classes as objects of their readable properties, then fields. Deeper than
// 100 levels fails.
//
// Reading: a token of the exact type is taken as it is; otherwise a custom,
// then a base importer (int32 to the small integers, uint32, uint64, float and
// double; int64 to uint32; string to char and date), the enum of that number,
// or an implicit conversion of the target type. Nothing converts int32 to
// int64 or float to double. Unknown object members are skipped while the
// reader's SkipNonMembers is on, else they fail.
//
// Every mapping failure is a JsonException; range checks of the importers
// raise std::overflow_error, and a target without a parameterless constructor
// std::runtime_error. All operations may run on several threads at once;
// registering exporters or importers while others map is not supported.
#include <any>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "foundation/json/json_reader.h"
#include "foundation/json/json_writer.h"
#include "foundation/mapper/type_description.h"

namespace KorviPlugin::Data::Json {

class JsonMapper {
public:
    // Writer and converter functions of the tables.
    using ExporterFunc = std::function<void(const void* obj, JsonWriter& writer)>;
    using ImporterFunc = std::function<std::any(const std::any& input)>;

    static constexpr int max_nesting_depth = 100;

    // The value as JSON text, through one shared writer (callers are serialised).
    template <class T>
    static std::string ToJson(const T& obj) {
        return ToJson(TypeOf<T>(), &obj);
    }
    // The value written to the caller's writer.
    template <class T>
    static void ToJson(const T& obj, JsonWriter& writer) {
        WriteValue(TypeOf<T>(), &obj, writer, false, 0);
    }

    // One value of type T read from JSON text; T{} when the text gives no value
    // (use std::optional or std::shared_ptr to tell that apart).
    template <class T>
    static T ToObject(JsonReader& reader) {
        return detail::FromAny<T>(ReadValue(TypeOf<T>(), reader));
    }
    template <class T>
    static T ToObject(std::string_view json) {
        JsonReader reader(json);
        return ToObject<T>(reader);
    }
    template <class T>
    static T ToObject(std::istream& text) {
        std::string json((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
        return ToObject<T>(std::string_view(json));
    }

    // Writes values of T with `exporter` (for types that have no rule of their
    // own: not strings, numbers of the direct kinds, arrays, lists or dictionaries).
    // A later registration for T replaces the earlier.
    template <class T>
    static void RegisterExporter(std::function<void(const T& obj, JsonWriter& writer)> exporter) {
        RegisterExporter(TypeOf<T>(), [exporter = std::move(exporter)](const void* obj, JsonWriter& writer) {
            exporter(*static_cast<const T*>(obj), writer);
        });
    }
    // Converts JSON values of type TJson (std::int32_t, std::int64_t, std::uint64_t,
    // float, double, std::string or bool) into TValue.
    template <class TJson, class TValue>
    static void RegisterImporter(std::function<TValue(const TJson& input)> importer) {
        RegisterImporter(TypeOf<TJson>(), TypeOf<TValue>(), [importer = std::move(importer)](const std::any& input) {
            return std::any(importer(*std::any_cast<TJson>(&input)));
        });
    }
    static void UnregisterExporters();
    static void UnregisterImporters();

    // The untyped forms behind the templates.
    static std::string ToJson(const TypeInfo& type, const void* obj);
    static void WriteValue(const TypeInfo& type, const void* obj, JsonWriter& writer, bool writer_is_private,
                           int depth);
    // One value; an empty any for no value.
    static std::any ReadValue(const TypeInfo& inst_type, JsonReader& reader);
    static void RegisterExporter(const TypeInfo& type, ExporterFunc exporter);
    static void RegisterImporter(const TypeInfo& json_type, const TypeInfo& value_type, ImporterFunc importer);
};

}  // namespace KorviPlugin::Data::Json
