// Building node trees straight from the lexer: the text entry points.
//
// The builder follows the reader's grammar token for token (the same lookahead, the
// same errors at the same places, one token lexed after the root), but makes the nodes
// as it goes instead of reporting tokens one Read at a time.
#include <bit>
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
        // A very large document does not leave its staging room behind on the thread.
        if (scratch_.values.capacity() > kKeptScratch) std::vector<JRef<JToken>>().swap(scratch_.values);
        if (scratch_.open.capacity() > kKeptScratch) std::vector<Open>().swap(scratch_.open);
        if (scratch_.slots.capacity() > kKeptScratch) std::vector<std::uint32_t>().swap(scratch_.slots);
    }

    JRef<JToken> build();

private:
    static constexpr std::size_t kKeptScratch = 4096;
    struct Open {
        JCollection* node;
        std::size_t first;  // where its children start in `values`
        bool array;
        bool empty;  // no element or member read yet
    };
    // The children of open containers wait in `values`; when a container closes they
    // move into it at once, so its storage is allocated once, at its final size.
    struct Scratch {
        std::vector<JRef<JToken>> values;
        std::vector<Open> open;
        std::vector<std::uint32_t> slots;
    };
    static Scratch& tls_scratch() {
        thread_local Scratch scratch;
        return scratch;
    }

    // The next token as the lookahead; the end of the input is an error inside a container.
    void advance() {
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

    Lexer lexer_;
    std::int32_t max_depth_;
    std::int32_t token_ = 0;
    Scratch& scratch_;
    std::string name_;
};

JCollection* TreeBuilder::open(bool array) {
    if (static_cast<std::int32_t>(scratch_.open.size()) >= max_depth_) detail::throw_too_deep(max_depth_);
    if (array) return new JArray();
    return new JObject();
}

void TreeBuilder::add(JToken* node) {
    scratch_.values.emplace_back(node);
    if (node->IsCollection()) {
        scratch_.open.push_back({static_cast<JCollection*>(node), scratch_.values.size(), node->IsArray(), true});
    }
}

void TreeBuilder::close() {
    const Open done = scratch_.open.back();
    scratch_.open.pop_back();
    auto& values = scratch_.values;
    if (!done.array) {
        static_cast<JObject*>(done.node)->adopt_members(values, done.first, scratch_.slots);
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
    stack.push_back({root.get(), 0, root->IsArray(), true});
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
        // The name's text is overwritten by the next string only when it is no view of
        // the input.
        std::string_view name = lexer_.text();
        if (!lexer_.text_in_input()) {
            name_.assign(name);
            name = name_;
        }
        advance();
        if (token_ != ':') invalid_token();
        advance();
        JToken* member = value();
        member->name_ = detail::NameRef::Make(name);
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
