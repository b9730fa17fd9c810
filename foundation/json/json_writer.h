#pragma once
// Streaming JSON text writer: compact (no white space at all) or indented (one TAB per
// level, member names of an object aligned on the longest name seen so far in it).
// With validation on (the default) it refuses any call that would not make one
// well-formed object or array. Numbers are culture-invariant and every character
// outside printable ASCII is escaped (\uXXXX per UTF-16 code unit), so the text is pure
// ASCII. A non-finite float or double is written as null, with a warning in the log,
// because no JSON reader takes NaN or Infinity back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KorviPlugin::Data::Json {

class JsonWriter {
public:
    // Writes into the writer's own text buffer (ToString gives it).
    JsonWriter();
    // Appends to `buffer`, which must outlive the writer.
    explicit JsonWriter(std::string& buffer);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    bool PrettyPrint() const noexcept { return pretty_print_; }
    void SetPrettyPrint(bool value) noexcept { pretty_print_ = value; }
    bool Validate() const noexcept { return validate_; }
    void SetValidate(bool value) noexcept { validate_ = value; }
    // TABs per nesting level (default 1); setting it rescales the current indentation.
    std::int32_t IndentValue() const noexcept { return indent_value_; }
    void SetIndentValue(std::int32_t value) noexcept;
    // The sink the writer appends to (its own buffer or the caller's).
    const std::string& TextWriter() const noexcept { return *out_; }

    // The own buffer's text; empty when writing into a caller's buffer.
    std::string ToString() const { return owns_buffer_ ? own_ : std::string(); }
    // Ready for a new document: levels and the end flag cleared, the own buffer emptied;
    // settings and indentation stay.
    void Reset();

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view property_name);

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(long long value) { Write(static_cast<std::int64_t>(value)); }
    void Write(std::uint64_t value);
    void Write(unsigned long long value) { Write(static_cast<std::uint64_t>(value)); }
    // "G7" text, ".0" added when it has neither '.' nor 'E'.
    void Write(float value);
    // "G15" text, with the same ".0" rule.
    void Write(double value);
    void Write(std::string_view value);
    // A null text writes null.
    void Write(const char* value);
    void WriteNull();

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    struct WriterContext {
        std::int32_t Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        std::int32_t Padding = 0;
    };

    void validate(Condition condition);
    void put_newline(bool add_comma);
    void put(std::string_view text);
    void put_indent();
    void put_string(std::string_view text);
    void open(Condition condition, char bracket, bool array);
    void close(Condition condition, char bracket);
    void write_number_text(const char* first, const char* last);
    void write_non_finite(double value);
    WriterContext& context() noexcept { return at_closed_root_ ? closed_root_ : ctx_stack_.back(); }

    std::string own_;
    std::string* out_;
    bool owns_buffer_;
    // Whether this writer has written anything since it was made or reset.
    bool has_output_ = false;
    std::vector<WriterContext> ctx_stack_;
    // The current level is the top of ctx_stack_, except right after the root object or
    // array closed: then it is that closed level.
    WriterContext closed_root_;
    bool at_closed_root_ = false;
    bool has_reached_end_ = false;
    std::int32_t indentation_ = 0;
    std::int32_t indent_value_ = 1;
    bool pretty_print_ = false;
    bool validate_ = true;
};

}  // namespace KorviPlugin::Data::Json
