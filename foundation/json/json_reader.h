#pragma once
// Pull parser over JSON text: each Read reports one token (JsonToken) with its value.
// The root must be an object or an array; after a root is complete (EndOfJson), the
// next Read goes on with a further root of the same text. Number texts with '.', 'e'
// or 'E' become Float when they fit a 32-bit float, else Double; integer texts become
// Int, else Long (texts from 2^63 to 2^64 - 1: Long with an unsigned value), else Double.
// Containers nested deeper than MaxDepth fail with a JsonException.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/j_token.h"
#include "foundation/json/lexer.h"

namespace KorviPlugin::Data::Json {

enum class JsonToken : std::int32_t {
    None = 0,
    ObjectStart = 1,
    PropertyName = 2,
    ObjectEnd = 3,
    ArrayStart = 4,
    ArrayEnd = 5,
    Int = 6,
    Long = 7,
    Float = 8,
    Double = 9,
    String = 10,
    Boolean = 11,
    Null = 12,
};

namespace detail {
// The JsonException of a text nested deeper than `max_depth` containers.
[[noreturn]] void throw_too_deep(std::int32_t max_depth);
}  // namespace detail

class JsonReader {
public:
    static constexpr std::int32_t kDefaultMaxDepth = 512;

    // Reads text that the caller keeps alive for the reader's lifetime.
    explicit JsonReader(std::string_view json) noexcept;
    // A null text fails with std::invalid_argument naming "reader".
    explicit JsonReader(const char* json);
    // Reads a text that the reader keeps.
    explicit JsonReader(std::string&& json);
    // Reads the rest of `reader` (the reader keeps the text; the stream stays the
    // caller's). A null stream fails with std::invalid_argument naming "reader"; a
    // stream that fails while being read, with std::runtime_error.
    explicit JsonReader(std::istream* reader);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // Advances to the next token; false when the input is exhausted. Bad text fails
    // with JsonException ("Invalid character ...", "Invalid token ...", "Input doesn't
    // evaluate to proper JSON text", or the nesting limit).
    bool Read();
    JsonToken Token() const noexcept { return token_; }
    // The token's value: the member name, string, number or bool; monostate otherwise.
    JPlainValue Value() const;
    // A complete root value has been read.
    bool EndOfJson() const noexcept { return end_of_json_; }
    bool EndOfInput() const noexcept { return end_of_input_; }
    bool AllowComments() const noexcept { return lexer_.AllowComments(); }
    void SetAllowComments(bool value) noexcept { lexer_.SetAllowComments(value); }
    bool AllowSingleQuotedStrings() const noexcept { return lexer_.AllowSingleQuotedStrings(); }
    void SetAllowSingleQuotedStrings(bool value) noexcept { lexer_.SetAllowSingleQuotedStrings(value); }
    // Kept for object mapping; the reader itself never reads it.
    bool SkipNonMembers() const noexcept { return skip_non_members_; }
    void SetSkipNonMembers(bool value) noexcept { skip_non_members_ = value; }
    // Most containers open at once (the root counts as one). New readers, those of the
    // text entry points included, start with DefaultMaxDepth.
    std::int32_t MaxDepth() const noexcept { return max_depth_; }
    void SetMaxDepth(std::int32_t value) noexcept { max_depth_ = value; }
    static std::int32_t DefaultMaxDepth() noexcept;
    static void SetDefaultMaxDepth(std::int32_t value) noexcept;
    // Ends reading; every later Read gives false.
    void Close() noexcept;

    // Typed access to the current value without copies. The text is valid until the
    // next Read.
    std::string_view StringValue() const noexcept { return text_; }
    bool BoolValue() const noexcept { return number_.b; }
    std::int32_t IntValue() const noexcept { return number_.i; }
    std::int64_t LongValue() const noexcept { return number_.l; }
    // A Long token whose text is above the signed range.
    bool IsUnsigned() const noexcept { return unsigned_; }
    std::uint64_t ULongValue() const noexcept { return number_.u; }
    float FloatValue() const noexcept { return number_.f; }
    double DoubleValue() const noexcept { return number_.d; }

private:
    enum class Expect : std::uint8_t {
        Text,
        ArrayFirst,
        ArrayValue,
        ArrayNext,
        ObjectFirst,
        ObjectName,
        ObjectColon,
        ObjectValue,
        ObjectNext,
        End,
    };

    bool advance();
    bool finish();
    void match_separator();
    // Enters the container that `bracket` ('[' or '{') opens.
    void open_container(char bracket);
    void close_container();
    void read_value();
    void read_string(JsonToken token);
    void type_number();
    Expect after_value() const noexcept;
    [[noreturn]] void invalid_token() const;

    std::string owned_text_;  // declared before the lexer, which views it
    Lexer lexer_;
    std::vector<std::uint8_t> containers_;  // 1 for an array, 0 for an object
    std::int32_t input_ = 0;                // the lookahead token
    Expect expect_ = Expect::Text;
    JsonToken token_ = JsonToken::None;
    union {
        bool b;
        std::int32_t i;
        std::int64_t l;
        std::uint64_t u;
        float f;
        double d;
    } number_{};
    std::string_view text_;
    bool unsigned_ = false;
    bool end_of_json_ = false;
    bool end_of_input_ = false;
    bool read_started_ = false;
    bool skip_non_members_ = true;
    std::int32_t max_depth_;
};

}  // namespace KorviPlugin::Data::Json
