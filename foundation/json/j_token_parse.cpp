// Building node trees straight from the lexer: the text entry points.
//
// The builder follows the reader's grammar token for token (the same lookahead, the
// same errors at the same places, one token lexed after the root), but makes the nodes
// as it goes instead of reporting tokens one Read at a time.
#include <bit>
#include <cstring>
#include <iterator>
#include <vector>

#include "foundation/json/j_array.h"
#include "foundation/json/j_object.h"
#include "foundation/json/json_reader.h"

namespace KorviPlugin::Data::Json {

namespace {

constexpr std::int32_t kQuote = '"';
constexpr std::int32_t kNumber = static_cast<std::int32_t>(ParserToken::Number);
constexpr std::int32_t kTrue = static_cast<std::int32_t>(ParserToken::True);
constexpr std::int32_t kFalse = static_cast<std::int32_t>(ParserToken::False);
constexpr std::int32_t kNull = static_cast<std::int32_t>(ParserToken::Null);

}  // namespace

class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view json) noexcept
        : lexer_(json), max_depth_(JsonReader::DefaultMaxDepth()), scratch_(tls_scratch()) {}
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    // The scratch lists are reused by the next parse on this thread; an error leaves
    // nodes in them that must go now.
    ~TreeBuilder() {
        scratch_.values.clear();
        scratch_.open.clear();
        release_names();
        // A very large document does not leave its staging room behind on the thread.
        if (scratch_.values.capacity() > kKeptScratch) std::vector<JRef<JToken>>().swap(scratch_.values);
        if (scratch_.open.capacity() > kKeptScratch) std::vector<Open>().swap(scratch_.open);
        if (scratch_.slots.capacity() > kKeptScratch) std::vector<std::uint32_t>().swap(scratch_.slots);
        if (scratch_.names.capacity() > kKeptScratch) std::vector<detail::NameText*>().swap(scratch_.names);
    }

    JRef<JToken> build();

private:
    static constexpr std::size_t kKeptScratch = 4096;
    struct Open {
        JCollection* node;
        std::size_t first;  // where its children start in `values`
        bool array;
        bool empty;  // no element or member read yet
        // The text of the object's last member name so far (null before the first).
        detail::NameText* last_name;
    };
    // The children of open containers wait in `values`; when a container closes they
    // move into it at once, so its storage is allocated once, at its final size.
    struct Scratch {
        std::vector<JRef<JToken>> values;
        std::vector<Open> open;
        std::vector<std::uint32_t> slots;
        // The member names met so far (open addressing, null for an empty slot); each
        // entry holds one count of its text until the parse ends.
        std::vector<detail::NameText*> names;
        // Per nesting depth, the first member name of the object last closed there.
        std::vector<detail::NameText*> first_names;
    };
    static Scratch& tls_scratch() {
        thread_local Scratch scratch;
        return scratch;
    }

    // The next token as the lookahead; the end of the input is an error inside a container.
    [[gnu::always_inline]] void advance() {
        if (!lexer_.scan_token()) {
            if (!scratch_.open.empty()) throw_incomplete();
            token_ = 0;
            return;
        }
        token_ = lexer_.token_;
    }
    [[noreturn]] void invalid_token() const { throw JsonException(static_cast<ParserToken>(token_)); }
    [[noreturn]] static void throw_incomplete() { throw JsonException("Input doesn't evaluate to proper JSON text"); }
    void string_body() {
        if (!lexer_.read_string_body()) throw_incomplete();
    }
    // A new container, when the nesting limit allows one.
    JCollection* open(bool array);
    // Adds a node to the open container; a container is opened in turn.
    void add(JToken* node);
    void close();
    // The node of the value token at the lookahead; containers are opened.
    JToken* value();
    JToken* number();
    static JToken* number_node(Lexer::NumberKind kind, const Lexer::NumberValue& value);
    // Adds the array element at the lookahead: small values inline, the rest as nodes.
    void element();
    // The text of a member name: every member of one name in the document shares one.
    detail::NameRef name_text(std::string_view name, Open& in);
    detail::NameText* lookup_name(std::string_view name);
    void release_names() noexcept;
    // Whether the members of the object closing now repeat a name.
    bool repeats_a_name(std::size_t first);

    Lexer lexer_;
    std::int32_t max_depth_;
    std::int32_t token_ = 0;
    Scratch& scratch_;
    std::size_t name_count_ = 0;
    // False once a name was left out of the table (it is full): the check for repeated
    // names then compares texts.
    bool all_names_shared_ = true;
    std::uint32_t mark_ = 0;
};

namespace {

// Most distinct member names shared in one parse; a document with more (a large map
// keyed by ids, say) gives the rest texts of their own.
constexpr std::size_t kMostSharedNames = std::size_t{1} << 16;

// The two halves of a 64 x 64-bit product folded together: every bit of `a` reaches the
// low bits, which are the ones the table uses.
std::uint64_t fold_multiply(std::uint64_t a, std::uint64_t b) noexcept {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Hashes every word of the name (the last one overlapping) and its length: ids often
// differ only in the middle (item_00017_icon) or in their last byte, and names that hash
// alike would make the table's probes, and so the parse, quadratic in the names.
std::size_t name_hash(std::string_view name) noexcept {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    const std::size_t size = name.size();
    const char* p = name.data();
    std::uint64_t hash = size;
    std::uint64_t word = 0;
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            std::memcpy(&word, p + i, 8);
            hash = fold_multiply(hash ^ word, kOdd);
        }
        std::memcpy(&word, p + size - 8, 8);
    } else {
        std::memcpy(&word, p, size);
    }
    return static_cast<std::size_t>(fold_multiply(hash ^ word, kOdd));
}

// Short texts compared a word at a time (the last word overlapping), without a call.
bool same_text(const std::string& text, std::string_view name) noexcept {
    const std::size_t size = name.size();
    if (text.size() != size) return false;
    const char* a = text.data();
    const char* b = name.data();
    if (size >= 8) {
        std::uint64_t x;
        std::uint64_t y;
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        std::memcpy(&x, a + size - 8, 8);
        std::memcpy(&y, b + size - 8, 8);
        return x == y;
    }
    if (size >= 4) {
        std::uint32_t x[2];
        std::uint32_t y[2];
        std::memcpy(&x[0], a, 4);
        std::memcpy(&x[1], a + size - 4, 4);
        std::memcpy(&y[0], b, 4);
        std::memcpy(&y[1], b + size - 4, 4);
        return x[0] == y[0] && x[1] == y[1];
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

// Objects of one document mostly repeat the members of their siblings in the same order,
// so each name is first compared with the name that followed the previous member's name
// last time (or with the first name of the object last closed at the same depth); the
// table is searched only when that guess fails.
detail::NameRef TreeBuilder::name_text(std::string_view name, Open& in) {
    if (name.empty()) return {};
    auto& firsts = scratch_.first_names;
    const std::size_t depth = scratch_.open.size();
    detail::NameText* guess = nullptr;
    if (in.last_name) {
        guess = in.last_name->next;
    } else if (depth < firsts.size()) {
        guess = firsts[depth];
    }
    detail::NameText* text = guess && same_text(guess->text, name) ? guess : lookup_name(name);
    if (!text) {
        all_names_shared_ = false;
        return detail::NameRef::Make(name);
    }
    if (in.last_name) {
        in.last_name->next = text;
    } else {
        if (depth >= firsts.size()) firsts.resize(depth + 1, nullptr);
        firsts[depth] = text;
    }
    in.last_name = text;
    return detail::NameRef::Share(text);
}

// The table's text of a (non-empty) name, added when new; null when the table is full.
detail::NameText* TreeBuilder::lookup_name(std::string_view name) {
    auto& table = scratch_.names;
    if (table.empty()) table.assign(64, nullptr);
    std::size_t mask = table.size() - 1;
    std::size_t slot = name_hash(name) & mask;
    for (;; slot = (slot + 1) & mask) {
        detail::NameText* entry = table[slot];
        if (!entry) break;
        if (same_text(entry->text, name)) return entry;
    }
    if (name_count_ >= kMostSharedNames) return nullptr;
    auto* text = new detail::NameText(name);  // the table's count
    if ((name_count_ + 1) * 2 > table.size()) {
        std::vector<detail::NameText*> grown(table.size() * 2, nullptr);
        mask = grown.size() - 1;
        for (detail::NameText* entry : table) {
            if (!entry) continue;
            std::size_t at = name_hash(entry->text) & mask;
            while (grown[at]) at = (at + 1) & mask;
            grown[at] = entry;
        }
        table.swap(grown);
        slot = name_hash(name) & mask;
        while (table[slot]) slot = (slot + 1) & mask;
    }
    table[slot] = text;
    ++name_count_;
    return text;
}

void TreeBuilder::release_names() noexcept {
    scratch_.first_names.clear();
    if (name_count_ == 0) return;
    for (detail::NameText*& entry : scratch_.names) {
        if (!entry) continue;
        entry->next = nullptr;
        if (--entry->refs == 0) delete entry;
        entry = nullptr;
    }
    name_count_ = 0;
}

bool TreeBuilder::repeats_a_name(std::size_t first) {
    const auto& values = scratch_.values;
    if (!all_names_shared_) return JObject::repeats_a_name(values, first, scratch_.slots);
    // Every name is one shared text: a text marked by this object was met in it before.
    // (The marks are fresh texts' zero plus one per object: they never wrap in memory.)
    const std::uint32_t mark = ++mark_;
    bool empty_seen = false;
    for (std::size_t i = first; i < values.size(); ++i) {
        detail::NameText* text = values[i].get()->name_.text();  // members are never inline
        if (!text) {
            if (empty_seen) return true;
            empty_seen = true;
            continue;
        }
        if (text->mark == mark) return true;
        text->mark = mark;
    }
    return false;
}

JCollection* TreeBuilder::open(bool array) {
    if (static_cast<std::int32_t>(scratch_.open.size()) >= max_depth_) detail::throw_too_deep(max_depth_);
    if (array) return new JArray();
    return new JObject();
}

void TreeBuilder::add(JToken* node) {
    scratch_.values.emplace_back(node);
    if (node->IsCollection()) {
        // Filled in place: a frame copied from the stack stalls on its narrow fields.
        Open& frame = scratch_.open.emplace_back();
        frame.node = static_cast<JCollection*>(node);
        frame.first = scratch_.values.size();
        frame.array = node->IsArray();
        frame.empty = true;
        frame.last_name = nullptr;
    }
}

void TreeBuilder::close() {
    const Open done = scratch_.open.back();
    scratch_.open.pop_back();
    auto& values = scratch_.values;
    if (!done.array) {
        static_cast<JObject*>(done.node)->adopt_members(values, done.first, repeats_a_name(done.first));
        return;
    }
    auto& children = done.node->children_;
    children.reserve(values.size() - done.first);
    children.insert(children.end(), std::make_move_iterator(values.begin() + static_cast<std::ptrdiff_t>(done.first)),
                    std::make_move_iterator(values.end()));
    values.resize(done.first);
}

JToken* TreeBuilder::number_node(Lexer::NumberKind kind, const Lexer::NumberValue& value) {
    switch (kind) {
        case Lexer::NumberKind::Int: return new JInt(value.i);
        case Lexer::NumberKind::Long: return new JLong(value.l);
        // Texts from 2^63 to 2^64 - 1 do not fit a JLong; keep them as the nearest double.
        case Lexer::NumberKind::ULong: return new JDouble(static_cast<double>(value.u));
        case Lexer::NumberKind::Float: return new JFloat(value.f);
        case Lexer::NumberKind::Double: return new JDouble(value.d);
    }
    return nullptr;
}

JToken* TreeBuilder::number() {
    Lexer::NumberValue value;
    const Lexer::NumberKind kind = lexer_.number_value(value);
    return number_node(kind, value);
}

void TreeBuilder::element() {
    using detail::InlineKind;
    std::uintptr_t bits = 0;
    switch (token_) {
        case kNumber: {
            Lexer::NumberValue value;
            const Lexer::NumberKind kind = lexer_.number_value(value);
            if (kind == Lexer::NumberKind::Int) {
                bits = detail::make_inline(InlineKind::Int, static_cast<std::uint32_t>(value.i));
            } else if (kind == Lexer::NumberKind::Float) {
                bits = detail::make_inline(InlineKind::Float, std::bit_cast<std::uint32_t>(value.f));
            } else {
                add(number_node(kind, value));
                return;
            }
            break;
        }
        case kTrue: bits = detail::make_inline(InlineKind::Bool, 1); break;
        case kFalse: bits = detail::make_inline(InlineKind::Bool, 0); break;
        case kNull: bits = detail::make_inline(InlineKind::Null, 0); break;
        default: add(value()); return;
    }
    scratch_.values.push_back(detail::RefAccess::from_bits(bits));
}

JToken* TreeBuilder::value() {
    switch (token_) {
        case '[': return open(true);
        case '{': return open(false);
        case kQuote: string_body(); return new JString(std::string(lexer_.text()));
        case kNumber: return number();
        case kTrue: return new JBool(true);
        case kFalse: return new JBool(false);
        case kNull: return new JNull();
        default: invalid_token();
    }
}

JRef<JToken> TreeBuilder::build() {
    if (!lexer_.scan_token()) return nullptr;  // no token at all
    token_ = lexer_.token_;
    if (token_ != '[' && token_ != '{') invalid_token();
    JRef<JCollection> root(open(token_ == '['));
    auto& stack = scratch_.open;
    stack.push_back({root.get(), 0, root->IsArray(), true, nullptr});
    advance();
    while (!stack.empty()) {
        Open& top = stack.back();
        const std::int32_t end = top.array ? ']' : '}';
        if (top.empty) {
            if (token_ == end) {
                close();
                advance();
                continue;
            }
        } else if (token_ == ',') {
            advance();
        } else if (token_ == end) {
            close();
            advance();
            continue;
        } else {
            invalid_token();
        }
        top.empty = false;
        if (top.array) {
            element();
            advance();
            continue;
        }
        if (token_ != kQuote) invalid_token();
        string_body();
        // Taken before the value's string overwrites the lexer's text.
        detail::NameRef name = name_text(lexer_.text(), top);
        advance();
        if (token_ != ':') invalid_token();
        advance();
        JToken* member = value();
        member->name_ = std::move(name);
        add(member);
        advance();
    }
    return root;
}

JRef<JToken> JToken::Parse(std::string_view json) {
    TreeBuilder builder(json);
    return builder.build();
}

JRef<JToken> JToken::OptParse(std::string_view json, JRef<JToken> def) {
    try {
        return Parse(json);
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace KorviPlugin::Data::Json
