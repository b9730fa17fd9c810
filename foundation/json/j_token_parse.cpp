// Building node trees from a JsonReader: JToken::ParseToken and the text entry points.
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_reader.h"

namespace KorviPlugin::Data::Json {

namespace {

// The node of a scalar token; null for tokens that make no node.
JToken* scalar_node(const JsonReader& reader) {
    switch (reader.Token()) {
        case JsonToken::Null: return new JNull();
        case JsonToken::String: return new JString(std::string(reader.StringValue()));
        case JsonToken::Boolean: return new JBool(reader.BoolValue());
        case JsonToken::Int: return new JInt(reader.IntValue());
        case JsonToken::Long:
            // Texts from 2^63 to 2^64 - 1 do not fit a JLong; keep them as the nearest double.
            if (reader.IsUnsigned()) return new JDouble(static_cast<double>(reader.ULongValue()));
            return new JLong(reader.LongValue());
        case JsonToken::Float: return new JFloat(reader.FloatValue());
        case JsonToken::Double: return new JDouble(reader.DoubleValue());
        default: return nullptr;
    }
}

}  // namespace

JRef<JToken> JToken::ParseToken(JsonReader& reader) {
    const JsonToken first = reader.Token();
    if (first != JsonToken::ArrayStart && first != JsonToken::ObjectStart) {
        return JRef<JToken>(scalar_node(reader));
    }
    // Containers are built with an explicit stack, so nesting never deepens the call
    // stack. The children of open containers wait in `values`; when a container closes
    // they move into it at once, so its storage is allocated once, at its final size.
    struct Open {
        Open(JCollection* open_node, std::size_t first_child) noexcept : node(open_node), first(first_child) {}
        JCollection* node;
        std::size_t first;  // where its children start in `values`
    };
    std::vector<JRef<JToken>> values;
    std::vector<Open> open;
    std::vector<std::uint32_t> scratch;
    values.reserve(64);
    open.reserve(16);
    JRef<JCollection> root;
    if (first == JsonToken::ArrayStart) {
        root = JNew<JArray>();
    } else {
        root = JNew<JObject>();
    }
    open.emplace_back(root.get(), 0);
    const auto close = [&] {
        const Open done = open.back();
        open.pop_back();
        if (done.node->IsObject()) {
            static_cast<JObject*>(done.node)->adopt_members(values, done.first, scratch);
        } else {
            auto& children = done.node->children_;
            children.reserve(values.size() - done.first);
            for (std::size_t i = done.first; i < values.size(); ++i) children.push_back(std::move(values[i]));
            values.resize(done.first);
        }
    };
    while (!open.empty()) {
        if (!reader.Read()) break;
        const bool in_object = open.back().node->IsObject();
        std::string_view name;
        if (in_object) {
            if (reader.Token() == JsonToken::ObjectEnd) {
                close();
                continue;
            }
            if (reader.Token() != JsonToken::PropertyName) continue;
            name = reader.StringValue();
            JRef<JToken> node;
            // The name goes onto the member node; the name's text stays valid while the
            // value is read only when it is a view of the input.
            std::string escaped_name;
            if (!reader.text_in_input()) {
                escaped_name.assign(name);
                name = escaped_name;
            }
            if (!reader.Read()) break;
            if (reader.Token() == JsonToken::ArrayStart) {
                node = JNew<JArray>();
            } else if (reader.Token() == JsonToken::ObjectStart) {
                node = JNew<JObject>();
            } else {
                node = JRef<JToken>(scalar_node(reader));
                if (!node) {
                    close();
                    continue;
                }
            }
            node->name_.assign(name);
            values.push_back(std::move(node));
        } else {
            if (reader.Token() == JsonToken::ArrayEnd) {
                close();
                continue;
            }
            if (reader.Token() == JsonToken::ArrayStart) {
                values.push_back(JNew<JArray>());
            } else if (reader.Token() == JsonToken::ObjectStart) {
                values.push_back(JNew<JObject>());
            } else {
                JRef<JToken> node(scalar_node(reader));
                if (!node) {
                    close();
                    continue;
                }
                values.push_back(std::move(node));
            }
        }
        JToken* added = values.back().get();
        if (added->IsCollection()) open.emplace_back(static_cast<JCollection*>(added), values.size());
    }
    // The reader ran out inside containers: keep what was read.
    while (!open.empty()) close();
    return root;
}

JRef<JToken> JToken::Parse(std::string_view json) {
    JsonReader reader(json);
    reader.Read();
    return ParseToken(reader);
}

JRef<JToken> JToken::OptParse(std::string_view json, JRef<JToken> def) {
    try {
        return Parse(json);
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace KorviPlugin::Data::Json
