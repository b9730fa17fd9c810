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
    // Containers are built with an explicit stack: nesting never deepens the call stack.
    JRef<JCollection> root;
    if (first == JsonToken::ArrayStart) {
        root = JNew<JArray>();
    } else {
        root = JNew<JObject>();
    }
    std::vector<JCollection*> open{root.get()};
    open.reserve(16);
    std::string name_copy;
    while (!open.empty()) {
        if (!reader.Read()) break;
        JCollection* top = open.back();
        std::string_view name;
        if (top->IsObject()) {
            if (reader.Token() == JsonToken::ObjectEnd) {
                open.pop_back();
                continue;
            }
            if (reader.Token() != JsonToken::PropertyName) continue;
            name = reader.StringValue();
            // An unescaped name is a view of the input and stays valid; an escaped one
            // lives in the lexer's buffer, which the member's own text may reuse.
            if (!reader.text_in_input()) {
                name_copy.assign(name);
                name = name_copy;
            }
            if (!reader.Read()) break;
        } else if (reader.Token() == JsonToken::ArrayEnd) {
            open.pop_back();
            continue;
        }
        JRef<JToken> node;
        const JsonToken token = reader.Token();
        if (token == JsonToken::ArrayStart) {
            node = JNew<JArray>();
        } else if (token == JsonToken::ObjectStart) {
            node = JNew<JObject>();
        } else {
            node = JRef<JToken>(scalar_node(reader));
        }
        if (!node) {
            open.pop_back();
            continue;
        }
        JToken* raw = node.get();
        if (top->IsObject()) {
            static_cast<JObject*>(top)->put(name, std::move(node));
        } else {
            top->children_.push_back(std::move(node));
        }
        if (raw->IsCollection()) open.push_back(static_cast<JCollection*>(raw));
    }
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
