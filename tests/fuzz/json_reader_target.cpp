#include "tests/fuzz/json_reader_target.h"

#include <cstdlib>
#include <string_view>

#include "foundation/json/json.h"

namespace fuzz {

namespace {

using namespace KorviPlugin::Data::Json;

void check(bool condition) {
    if (!condition) std::abort();
}

void round_trip(std::string_view text) {
    JRef<JToken> root;
    try {
        root = JToken::Parse(text);
    } catch (const JsonException&) {
        return;
    }
    if (!root) return;
    const std::string compact = root->ToString();
    // Written text always reads back. Its typing may settle once (a double whose text
    // fits a float reads back as a float), after that the text is fixed.
    const auto again = JToken::Parse(compact);
    check(static_cast<bool>(again));
    const std::string settled = again->ToString();
    check(JToken::Parse(settled)->ToString() == settled);
    const auto indented = JToken::Parse(root->ToFormatString());
    check(indented && indented->ToString() == settled);
    check(root->Copy()->ToString() == compact);
    if (root->IsObject()) {
        auto merged = JNew<JObject>();
        merged->Merge(*root->AsObject());
        check(merged->ToString() == compact);
    }
}

// Every token of every root, with the dialect switched by the first byte.
void pull_tokens(std::string_view text, bool strict) {
    JsonReader reader(text);
    reader.SetAllowComments(!strict);
    reader.SetAllowSingleQuotedStrings(!strict);
    reader.SetMaxDepth(64);
    try {
        while (reader.Read()) static_cast<void>(reader.Value());
    } catch (const JsonException&) {
    }
}

}  // namespace

void json_reader_target(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    round_trip(text);
    pull_tokens(text, size > 0 && (data[0] & 1) != 0);
}

}  // namespace fuzz
