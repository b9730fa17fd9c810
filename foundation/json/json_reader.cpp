#include "foundation/json/json_reader.h"

#include <atomic>
#include <istream>
#include <iterator>
#include <stdexcept>

#include "engine/base/number_text.h"

namespace KorviPlugin::Data::Json {

namespace {

constexpr std::int32_t kNumber = static_cast<std::int32_t>(ParserToken::Number);
constexpr std::int32_t kTrue = static_cast<std::int32_t>(ParserToken::True);
constexpr std::int32_t kFalse = static_cast<std::int32_t>(ParserToken::False);
constexpr std::int32_t kNull = static_cast<std::int32_t>(ParserToken::Null);

[[noreturn]] void incomplete() { throw JsonException("Input doesn't evaluate to proper JSON text"); }

std::atomic<std::int32_t> default_max_depth{JsonReader::kDefaultMaxDepth};

}  // namespace

namespace detail {

void throw_too_deep(std::int32_t max_depth) {
    throw JsonException("JSON text nested deeper than the limit of " + engine::format_decimal(max_depth) + " levels");
}

}  // namespace detail

JsonReader::JsonReader(std::string_view json) noexcept
    : lexer_(json), max_depth_(default_max_depth.load(std::memory_order_relaxed)) {}

JsonReader::JsonReader(const char* json)
    : JsonReader(json ? std::string_view(json) : throw std::invalid_argument("reader")) {}

JsonReader::JsonReader(std::string&& json)
    : owned_text_(std::move(json)),
      lexer_(owned_text_),
      max_depth_(default_max_depth.load(std::memory_order_relaxed)) {}

namespace {

std::string read_stream(std::istream* reader) {
    if (!reader) throw std::invalid_argument("reader");
    std::string text{std::istreambuf_iterator<char>(*reader), std::istreambuf_iterator<char>()};
    if (reader->bad()) throw std::runtime_error("reader: the text stream failed while being read");
    return text;
}

}  // namespace

JsonReader::JsonReader(std::istream* reader) : JsonReader(read_stream(reader)) {}

std::int32_t JsonReader::DefaultMaxDepth() noexcept { return default_max_depth.load(std::memory_order_relaxed); }

void JsonReader::SetDefaultMaxDepth(std::int32_t value) noexcept {
    default_max_depth.store(value, std::memory_order_relaxed);
}

JPlainValue JsonReader::Value() const {
    switch (token_) {
        case JsonToken::PropertyName:
        case JsonToken::String: return std::string(text_);
        case JsonToken::Int: return number_.i;
        case JsonToken::Long:
            if (unsigned_) return number_.u;
            return number_.l;
        case JsonToken::Float: return number_.f;
        case JsonToken::Double: return number_.d;
        case JsonToken::Boolean: return number_.b;
        default: return {};
    }
}

void JsonReader::Close() noexcept {
    if (end_of_input_) return;
    end_of_json_ = true;
    end_of_input_ = true;
}

void JsonReader::invalid_token() const { throw JsonException(static_cast<ParserToken>(input_)); }

// Takes the next token from the lexer as the lookahead; false (and closed) at the end.
bool JsonReader::advance() {
    if (end_of_input_) return false;
    if (!lexer_.scan_token()) {
        Close();
        return false;
    }
    input_ = lexer_.token_;
    return true;
}

// After a token that Read reports: the lookahead is taken before Read returns.
bool JsonReader::finish() {
    if (!advance()) {
        if (expect_ != Expect::End) incomplete();
        return true;
    }
    if (expect_ == Expect::End) end_of_json_ = true;
    return true;
}

// A ',' or ':' that Read does not report.
void JsonReader::match_separator() {
    if (!advance()) incomplete();
}

JsonReader::Expect JsonReader::after_value() const noexcept {
    if (containers_.empty()) return Expect::End;
    return containers_.back() ? Expect::ArrayNext : Expect::ObjectNext;
}

void JsonReader::open_container(char bracket) {
    const bool array = bracket == '[';
    if (static_cast<std::int32_t>(containers_.size()) >= max_depth_) detail::throw_too_deep(max_depth_);
    containers_.push_back(array ? 1 : 0);
    token_ = array ? JsonToken::ArrayStart : JsonToken::ObjectStart;
    expect_ = array ? Expect::ArrayFirst : Expect::ObjectFirst;
}

void JsonReader::close_container() {
    token_ = containers_.back() ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
    containers_.pop_back();
    expect_ = after_value();
}

void JsonReader::read_string(JsonToken token) {
    if (!lexer_.read_string_body()) {
        Close();
        incomplete();
    }
    token_ = token;
    text_ = lexer_.text();
}

void JsonReader::type_number() {
    Lexer::NumberValue value;
    unsigned_ = false;
    switch (lexer_.number_value(value)) {
        case Lexer::NumberKind::Int:
            token_ = JsonToken::Int;
            number_.i = value.i;
            return;
        case Lexer::NumberKind::Long:
            token_ = JsonToken::Long;
            number_.l = value.l;
            return;
        case Lexer::NumberKind::ULong:
            token_ = JsonToken::Long;
            unsigned_ = true;
            number_.u = value.u;
            return;
        case Lexer::NumberKind::Float:
            token_ = JsonToken::Float;
            number_.f = value.f;
            return;
        case Lexer::NumberKind::Double:
            token_ = JsonToken::Double;
            number_.d = value.d;
            return;
    }
}

// The lookahead starts a value: report it.
void JsonReader::read_value() {
    switch (input_) {
        case '[': open_container('['); return;
        case '{': open_container('{'); return;
        case '"': read_string(JsonToken::String); break;
        case kNumber: type_number(); break;
        case kTrue:
            token_ = JsonToken::Boolean;
            number_.b = true;
            break;
        case kFalse:
            token_ = JsonToken::Boolean;
            number_.b = false;
            break;
        case kNull: token_ = JsonToken::Null; break;
        default: invalid_token();
    }
    expect_ = after_value();
}

bool JsonReader::Read() {
    if (end_of_input_) return false;
    if (end_of_json_) {
        end_of_json_ = false;
        containers_.clear();
        expect_ = Expect::Text;
    }
    token_ = JsonToken::None;
    text_ = {};
    if (!read_started_) {
        read_started_ = true;
        if (!advance()) return false;
    }
    for (;;) {
        switch (expect_) {
            case Expect::Text:
            case Expect::End:
                if (input_ != '[' && input_ != '{') invalid_token();
                open_container(input_);
                return finish();
            case Expect::ArrayFirst:
                if (input_ == ']') {
                    close_container();
                    return finish();
                }
                read_value();
                return finish();
            case Expect::ArrayValue:
            case Expect::ObjectValue: read_value(); return finish();
            case Expect::ArrayNext:
                if (input_ == ',') {
                    expect_ = Expect::ArrayValue;
                    match_separator();
                    continue;
                }
                if (input_ != ']') invalid_token();
                close_container();
                return finish();
            case Expect::ObjectFirst:
                if (input_ == '}') {
                    close_container();
                    return finish();
                }
                [[fallthrough]];
            case Expect::ObjectName:
                if (input_ != '"') invalid_token();
                read_string(JsonToken::PropertyName);
                expect_ = Expect::ObjectColon;
                return finish();
            case Expect::ObjectColon:
                if (input_ != ':') invalid_token();
                expect_ = Expect::ObjectValue;
                match_separator();
                continue;
            case Expect::ObjectNext:
                if (input_ == ',') {
                    expect_ = Expect::ObjectName;
                    match_separator();
                    continue;
                }
                if (input_ != '}') invalid_token();
                close_container();
                return finish();
        }
    }
}

}  // namespace KorviPlugin::Data::Json
