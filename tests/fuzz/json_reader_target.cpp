#include "tests/fuzz/json_reader_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "foundation/json/json.h"

namespace fuzz {

namespace {

using namespace KorviPlugin::Data::Json;

void check(bool condition) {
    if (!condition) std::abort();
}

bool is_float(const JToken& n) { return dynamic_cast<const JFloat*>(&n) != nullptr; }
bool is_integer(const JToken& n) {
    return dynamic_cast<const JInt*>(&n) != nullptr || dynamic_cast<const JLong*>(&n) != nullptr;
}

// Two numbers of a document and of its written and re-read copy. A number may
// change class on the way (a double whose text fits a float reads back as a
// float) and keeps only the digits the writer writes: 7 significant ones for a
// float, 15 for a double. Integers that stay integers keep their value.
bool same_number(const JToken& a, const JToken& b) {
    if (is_integer(a) && is_integer(b)) return a.AsLong() == b.AsLong();
    const double x = a.AsDouble();
    const double y = b.AsDouble();
    if (x == y) return true;
    const double tolerance = is_float(a) || is_float(b) ? 1e-6 : 1e-14;
    return std::fabs(x - y) <= tolerance * std::max(std::fabs(x), std::fabs(y));
}

// Deep equality of two documents: kinds, member names and order, strings and
// booleans exactly, numbers as same_number says (or as the same node).
bool same_document(const JToken& a, const JToken& b, bool exact_numbers) {
    if (a.Type() != b.Type()) return false;
    switch (a.Type()) {
        case JType::Object: {
            const auto oa = a.AsObject();
            const auto ob = b.AsObject();
            if (!std::equal(oa->Keys().begin(), oa->Keys().end(), ob->Keys().begin(), ob->Keys().end())) return false;
            for (const auto& key : oa->Keys())
                if (!same_document(*(*oa)[key], *(*ob)[key], exact_numbers)) return false;
            return true;
        }
        case JType::Array: {
            if (a.Count() != b.Count()) return false;
            for (std::int32_t i = 0; i < a.Count(); ++i)
                if (!same_document(*a[i], *b[i], exact_numbers)) return false;
            return true;
        }
        case JType::Number: return exact_numbers ? a.Equals(b) : same_number(a, b);
        default: return a.Equals(b);
    }
}

// Write passes the text of a written document may take to stop changing: numbers
// may change class and digits on the first few re-reads.
constexpr int kSettlePasses = 4;

void round_trip(std::string_view text) {
    JRef<JToken> root;
    try {
        root = JToken::Parse(text);
    } catch (const JsonException&) {
        return;
    }
    if (!root) return;
    const std::string compact = root->ToString();
    // Written text reads back to the same document.
    const JRef<JToken> again = JToken::Parse(compact);
    check(again && same_document(*root, *again, false));
    // Indented text reads as the compact text does.
    const auto indented = JToken::Parse(root->ToFormatString());
    check(indented && same_document(*indented, *again, true));
    // The text stops changing within a few passes.
    std::string previous = compact;
    bool settled = false;
    for (int pass = 0; pass < kSettlePasses && !settled; ++pass) {
        const std::string written = JToken::Parse(previous)->ToString();
        settled = written == previous;
        previous = written;
    }
    check(settled);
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
