#pragma once
// Streaming JSON text writer: compact (no white space at all) or indented (one TAB per
// level, member names of an object aligned on the longest name seen so far in it).
// With validation on (the default) it refuses any call that would not make one
// well-formed object or array. Numbers are culture-invariant and every character
// outside printable ASCII is escaped (\uXXXX per UTF-16 code unit), so the text is pure
// ASCII. A non-finite float or double is written as null, with a warning in the log,
// because no JSON reader takes NaN or Infinity back.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KorviPlugin::Data::Json {

class JCollection;
class JToken;
class JBool;
class JString;
template <class N>
class JNumber;

class JsonWriter {
public:
    // Writes into the writer's own text buffer (ToString gives it).
    JsonWriter();
    // Appends to `buffer` (by the end of every call), which must outlive the writer.
    explicit JsonWriter(std::string& buffer);
    // Writes into `writer` (by the end of every call), which must outlive the writer; a
    // null sink fails with std::invalid_argument naming "writer". A failing sink shows
    // in its own stream state, as with any other output to it.
    explicit JsonWriter(std::ostream* writer);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    bool PrettyPrint() const noexcept { return pretty_print_; }
    void SetPrettyPrint(bool value) noexcept { pretty_print_ = value; }
    bool Validate() const noexcept { return validate_; }
    void SetValidate(bool value) noexcept { validate_ = value; }
    // TABs per nesting level (default 1); setting it rescales the current indentation.
    std::int32_t IndentValue() const noexcept { return indent_value_; }
    void SetIndentValue(std::int32_t value) noexcept;
    // The text of the sink the writer appends to (its own buffer or the caller's);
    // empty for a stream sink, whose text has left the writer.
    std::string_view TextWriter() const noexcept {
        if (stream_) return {};
        return target_ ? std::string_view(*target_) : std::string_view(buffer_.data(), used_);
    }

    // The own buffer's text; empty when writing into a caller's buffer or stream.
    std::string ToString() const {
        return target_ || stream_ ? std::string() : std::string(buffer_.data(), used_);
    }
    // The own buffer's text; the writer is Reset.
    std::string TakeText();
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
    friend class JCollection;
    friend class JToken;
    friend class JBool;
    friend class JString;
    template <class N>
    friend class JNumber;
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    // Unchecked output for JCollection's tree walk, compact text only. A tree keeps the
    // grammar by construction, so the walk writes everything inside its root straight
    // into the buffer; the root itself is opened and closed by the checked calls, after
    // raw_close_root has set the root level's count as the item calls would have.
    void raw_char(char c) { put_char(c); }
    void raw_name(const std::string& name) { put_escaped(name, ':'); }
    void raw_value(bool value) {
        if (value)
            put_literal("true");
        else
            put_literal("false");
    }
    void raw_null() { put_literal("null"); }
    void raw_value(std::int32_t value) { raw_value(static_cast<std::int64_t>(value)); }
    void raw_value(std::int64_t value);
    void raw_value(float value);
    void raw_value(double value);
    template <class F>
    void raw_decimal(F value, int precision);
    void raw_value(const std::string& value) { put_escaped(value, 0); }
    void raw_close_root(std::size_t count) {
        context().Count = static_cast<std::int32_t>(count);
        context().ExpectingValue = false;
    }
    // A long tree reaches a caller's buffer or stream in stretches, not all at the end.
    void raw_flush_if_long() {
        if (used_ >= kRawFlushBytes) flush();
    }
    static constexpr std::size_t kRawFlushBytes = 64 * 1024;
    template <std::size_t N>
    void put_literal(const char (&text)[N]) {
        char* out = room(N - 1);
        std::memcpy(out, text, N - 1);
        used_ += N - 1;
    }
    static void warn_non_finite(double value);
    // For JToken's text reads: write into `room` (all of its size is room, its content
    // is ignored), then copy the text out at its final size and give the room back, so
    // that a thread writing documents of similar sizes stops growing its buffer.
    void use_room(std::string&& room) {
        buffer_ = std::move(room);
        used_ = 0;
    }
    std::string copy_text(std::string& room) {
        std::string text(buffer_.data(), used_);
        room = std::move(buffer_);
        buffer_ = std::string();
        Reset();
        return text;
    }

    struct WriterContext {
        std::int32_t Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        std::int32_t Padding = 0;
    };

    // Counts the item at the current level and refuses it when the condition fails.
    WriterContext& admit_item(Condition condition) {
        WriterContext& ctx = context();
        if (!ctx.ExpectingValue) ++ctx.Count;
        if (validate_ && (has_reached_end_ || !holds(ctx, condition))) refuse(condition);
        return ctx;
    }
    static bool holds(const WriterContext& ctx, Condition condition) noexcept {
        switch (condition) {
            case Condition::InArray: return ctx.InArray;
            case Condition::InObject:
            case Condition::Property: return ctx.InObject && !ctx.ExpectingValue;
            case Condition::NotAProperty: return !ctx.InObject || ctx.ExpectingValue;
            case Condition::Value: return ctx.InArray || (ctx.InObject && ctx.ExpectingValue);
        }
        return false;
    }
    [[noreturn]] void refuse(Condition condition) const;
    // The line break before an item or a closing bracket.
    void put_newline(const WriterContext& ctx) {
        if (ctx.ExpectingValue) return;
        if (pretty_print_ && has_output_) put_char('\n');
    }
    // The comma before every item of a level but its first, then the line break.
    void put_separator(const WriterContext& ctx) {
        if (!ctx.ExpectingValue && ctx.Count > 1) {
            put_char(',');
            has_output_ = true;
        }
        put_newline(ctx);
    }
    void put_indent(const WriterContext& ctx) {
        if (pretty_print_ && !ctx.ExpectingValue && indentation_ > 0) put_tabs();
    }
    void put_tabs();
    void put_escaped(std::string_view text);
    // The same for a string (short ones go faster), followed by `after` unless it is 0.
    void put_escaped(const std::string& text, char after);
    // Room for `count` more characters at the end of the buffer.
    char* room(std::size_t count) {
        if (buffer_.size() - used_ < count) grow(count);
        return buffer_.data() + used_;
    }
    void grow(std::size_t count);
    void commit(const char* end) noexcept { used_ = static_cast<std::size_t>(end - buffer_.data()); }
    void put_char(char c) {
        *room(1) = c;
        ++used_;
    }
    void put_text(std::string_view text);
    // Hands the text written so far to the caller's buffer or stream, when there is one.
    void flush() {
        if (target_ || stream_) flush_to_target();
    }
    void flush_to_target();
    // Opens the array ('[') or object ('{') that `bracket` starts.
    void open(char bracket);
    void close(Condition condition, char bracket);
    void write_value_text(std::string_view text);
    // Writes a value whose text `format(char* out) -> char* end` puts straight into the
    // buffer (at most kNumberTextCapacity + 2 characters).
    template <class Format>
    void write_formatted(Format format);
    void write_non_finite(double value);
    WriterContext& context() noexcept { return at_closed_root_ ? closed_root_ : ctx_stack_.back(); }

    // Written text is buffer_[0, used_); the rest of the string is room to format into.
    // TakeText hands the string itself over, so a finished text is never copied.
    std::string buffer_;
    std::size_t used_ = 0;
    std::string* target_ = nullptr;
    std::ostream* stream_ = nullptr;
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
