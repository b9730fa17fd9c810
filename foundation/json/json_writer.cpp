#include "foundation/json/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/utf16.h"
#include "foundation/json/json_exception.h"

namespace KorviPlugin::Data::Json {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Printable ASCII other than the quote and the backslash is written as itself.
constexpr bool is_plain(unsigned char c) noexcept { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;


// Whether byte i of every word needs an escape, as its high bit (see is_plain). The
// subtractions may also mark bytes above one that is marked; never one below.
std::uint64_t escapes_in(std::uint64_t w) noexcept {
    const auto has = [w](unsigned char byte) {
        const std::uint64_t x = w ^ (kOnes * byte);
        return (x - kOnes) & ~x & kHighs;
    };
    const std::uint64_t control = (w - kOnes * 0x20) & ~w & kHighs;
    return (w & kHighs) | control | has('"') | has('\\') | has(0x7F);
}

// The bytes of a word below byte `count` (0..8).
constexpr std::uint64_t low_bytes(std::size_t count) noexcept {
    return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

// Whether all 8 bytes at p are plain (see is_plain).
bool all_plain(const unsigned char* p) noexcept {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return escapes_in(w) == 0;
}

char* unit_escape(char* out, char16_t unit) noexcept {
    *out++ = '\\';
    *out++ = 'u';
    *out++ = kHex[(unit >> 12) & 0xF];
    *out++ = kHex[(unit >> 8) & 0xF];
    *out++ = kHex[(unit >> 4) & 0xF];
    *out++ = kHex[unit & 0xF];
    return out;
}

// A decimal text carries '.' or 'E'; add ".0" to one that has neither, so the number
// reads back as a float.
char* ensure_decimal(char* first, char* last) noexcept {
    for (char* p = first; p != last; ++p) {
        if (*p == '.' || *p == 'E') return last;
    }
    *last++ = '.';
    *last++ = '0';
    return last;
}

}  // namespace

JsonWriter::JsonWriter() { ctx_stack_.emplace_back(); }

JsonWriter::JsonWriter(std::string& buffer) : target_(&buffer) { ctx_stack_.emplace_back(); }

JsonWriter::JsonWriter(std::ostream* writer) : stream_(writer ? writer : throw std::invalid_argument("writer")) {
    ctx_stack_.emplace_back();
}

void JsonWriter::grow(std::size_t count) {
    buffer_.resize(std::max<std::size_t>({buffer_.size() * 2, used_ + count, 256}));
}

void JsonWriter::put_text(std::string_view text) {
    char* out = room(text.size());
    std::memcpy(out, text.data(), text.size());
    used_ += text.size();
}

void JsonWriter::flush_to_target() {
    if (stream_)
        stream_->write(buffer_.data(), static_cast<std::streamsize>(used_));
    else
        target_->append(buffer_.data(), used_);
    used_ = 0;
}

std::string JsonWriter::TakeText() {
    if (target_ || stream_) {
        Reset();
        return std::string();
    }
    buffer_.resize(used_);
    std::string text = std::move(buffer_);
    buffer_ = std::string();
    Reset();
    return text;
}

void JsonWriter::SetIndentValue(std::int32_t value) noexcept {
    indentation_ = indent_value_ == 0 ? 0 : (indentation_ / indent_value_) * value;
    indent_value_ = value;
}

void JsonWriter::Reset() {
    has_reached_end_ = false;
    ctx_stack_.clear();
    ctx_stack_.emplace_back();
    at_closed_root_ = false;
    has_output_ = false;
    used_ = 0;
}

void JsonWriter::refuse(Condition condition) const {
    if (has_reached_end_) throw JsonException("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray: throw JsonException("Can't close an array here");
        case Condition::InObject: throw JsonException("Can't close an object here");
        case Condition::NotAProperty: throw JsonException("Expected a property");
        case Condition::Property: throw JsonException("Can't add a property here");
        case Condition::Value: break;
    }
    throw JsonException("Can't add a value here");
}

void JsonWriter::put_tabs() {
    char* out = room(static_cast<std::size_t>(indentation_));
    std::memset(out, '\t', static_cast<std::size_t>(indentation_));
    used_ += static_cast<std::size_t>(indentation_);
}

namespace {

// Writes `text` quoted and escaped at `out` (room for text.size() * 6 + 2 characters);
// returns the end.
char* escape_into(char* out, std::string_view text) noexcept {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // A byte becomes at most one \uXXXX escape (a four-byte character two).
    *out++ = '"';
    std::size_t i = 0;
    // Where the current stretch of bytes written as themselves began.
    std::size_t run = 0;
    while (i < n) {
        // Plain runs are copied a word at a time as they are checked.
        while (n - i >= 8 && all_plain(s + i)) {
            std::memcpy(out, s + i, 8);
            out += 8;
            i += 8;
        }
        // Fewer than eight bytes left: the last word of the text overlaps bytes already
        // written as themselves; when it is plain as well, it ends the text in one copy.
        if (i < n && n - i < 8 && n >= run + 8 && all_plain(s + n - 8)) {
            std::memcpy(out - (i - (n - 8)), s + n - 8, 8);
            out += n - i;
            break;
        }
        while (i < n && is_plain(s[i])) *out++ = static_cast<char>(s[i++]);
        if (i == n) break;
        const unsigned char c = s[i];
        char simple = 0;
        switch (c) {
            case '\b': simple = 'b'; break;
            case '\t': simple = 't'; break;
            case '\n': simple = 'n'; break;
            case '\f': simple = 'f'; break;
            case '\r': simple = 'r'; break;
            case '"': simple = '"'; break;
            case '\\': simple = '\\'; break;
            default: break;
        }
        if (simple) {
            *out++ = '\\';
            *out++ = simple;
            ++i;
        } else if (c < 0x80) {
            out = unit_escape(out, c);
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && n - i >= 2 && (s[i + 1] & 0xC0) == 0x80) {
            // Two-byte and three-byte characters (most non-ASCII text) are decoded here;
            // everything else goes through the general decoder.
            out = unit_escape(out, static_cast<char16_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F)));
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF && n - i >= 3 && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80 &&
                   (c != 0xE0 || s[i + 1] >= 0xA0) && c != 0xED) {
            out = unit_escape(out,
                              static_cast<char16_t>(((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F)));
            i += 3;
        } else {
            char16_t units[2];
            const int count = engine::utf16::encode(engine::utf16::decode_utf8(text, i), units);
            for (int u = 0; u < count; ++u) out = unit_escape(out, units[u]);
        }
        run = i;
    }
    *out++ = '"';
    return out;
}

// Writes a short text held inside its string object quoted at `out` (room for 18
// characters) when none of it needs an escape; returns the end, or null. The 16 bytes
// from the text's start lie inside the object, so they are read as two words whatever
// the length, and the bytes past the text are masked out of the check.
char* quote_short_plain(char* out, const std::string& text) noexcept {
    const std::size_t n = text.size();
    const auto object = reinterpret_cast<std::uintptr_t>(&text);
    const auto data = reinterpret_cast<std::uintptr_t>(text.data());
    if (n >= 16 || data < object || data + 16 > object + sizeof(std::string)) return nullptr;
    std::uint64_t words[2];
    std::memcpy(words, text.data(), 16);
    if (((escapes_in(words[0]) & low_bytes(n)) | (escapes_in(words[1]) & low_bytes(n > 8 ? n - 8 : 0))) != 0)
        return nullptr;
    out[0] = '"';
    std::memcpy(out + 1, words, 16);
    out[n + 1] = '"';
    return out + n + 2;
}

}  // namespace

void JsonWriter::put_escaped(std::string_view text) {
    commit(escape_into(room(text.size() * 6 + 2), text));
    has_output_ = true;
}

void JsonWriter::put_escaped(const std::string& text, char after) {
    char* out = room(text.size() * 6 + 19);
    char* end = quote_short_plain(out, text);
    if (!end) end = escape_into(out, text);
    if (after) *end++ = after;
    commit(end);
    has_output_ = true;
}

void JsonWriter::open(char bracket) {
    const bool array = bracket == '[';
    WriterContext& ctx = admit_item(Condition::NotAProperty);
    put_separator(ctx);
    put_indent(ctx);
    put_char(bracket);
    has_output_ = true;
    WriterContext level;
    level.InArray = array;
    level.InObject = !array;
    ctx_stack_.push_back(level);
    at_closed_root_ = false;
    if (pretty_print_) indentation_ += indent_value_;
    flush();
}

void JsonWriter::close(Condition condition, char bracket) {
    WriterContext& ctx = admit_item(condition);
    if (ctx_stack_.size() < 2) {
        // Only the root level is open (validation off): there is nothing to close.
        refuse(condition);
    }
    put_newline(ctx);
    if (ctx_stack_.size() == 2) {
        closed_root_ = ctx_stack_.back();
        ctx_stack_.pop_back();
        at_closed_root_ = true;
        has_reached_end_ = true;
    } else {
        ctx_stack_.pop_back();
        ctx_stack_.back().ExpectingValue = false;
    }
    if (pretty_print_) indentation_ -= indent_value_;
    put_indent(context());
    put_char(bracket);
    has_output_ = true;
    flush();
}

void JsonWriter::WriteObjectStart() { open('{'); }
void JsonWriter::WriteArrayStart() { open('['); }
void JsonWriter::WriteObjectEnd() { close(Condition::InObject, '}'); }
void JsonWriter::WriteArrayEnd() { close(Condition::InArray, ']'); }

void JsonWriter::WritePropertyName(std::string_view property_name) {
    WriterContext& ctx = admit_item(Condition::Property);
    put_separator(ctx);
    put_indent(ctx);
    put_escaped(property_name);
    if (pretty_print_) {
        const auto length = static_cast<std::int32_t>(engine::utf16::length(property_name));
        if (length > ctx.Padding) ctx.Padding = length;
        const auto spaces = static_cast<std::size_t>(ctx.Padding - length + 1);
        char* out = room(spaces + 2);
        std::memset(out, ' ', spaces);
        out[spaces] = ':';
        out[spaces + 1] = ' ';
        commit(out + spaces + 2);
    } else {
        put_char(':');
    }
    ctx.ExpectingValue = true;
    flush();
}

void JsonWriter::write_value_text(std::string_view text) {
    WriterContext& ctx = admit_item(Condition::Value);
    put_separator(ctx);
    put_indent(ctx);
    put_text(text);
    has_output_ = true;
    ctx.ExpectingValue = false;
    flush();
}

template <class Format>
void JsonWriter::write_formatted(Format format) {
    WriterContext& ctx = admit_item(Condition::Value);
    put_separator(ctx);
    put_indent(ctx);
    commit(format(room(engine::kNumberTextCapacity + 2)));
    has_output_ = true;
    ctx.ExpectingValue = false;
    flush();
}

void JsonWriter::Write(bool value) { write_value_text(value ? "true" : "false"); }

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
    write_formatted([value](char* out) { return engine::format_decimal(out, value); });
}

void JsonWriter::Write(std::uint64_t value) {
    write_formatted([value](char* out) { return engine::format_decimal(out, value); });
}

void JsonWriter::warn_non_finite(double value) {
    engine::log::warning(std::string("JsonWriter: ") +
                         (std::isnan(value) ? "NaN"
                          : value > 0       ? "Infinity"
                                            : "-Infinity") +
                         " is not a JSON number; written as null");
}

void JsonWriter::write_non_finite(double value) {
    warn_non_finite(value);
    WriteNull();
}

void JsonWriter::raw_value(std::int64_t value) {
    commit(engine::format_decimal(room(engine::kNumberTextCapacity), value));
}

template <class F>
void JsonWriter::raw_decimal(F value, int precision) {
    if (!std::isfinite(value)) {
        warn_non_finite(value);
        return raw_null();
    }
    char* out = room(engine::kNumberTextCapacity + 2);
    commit(ensure_decimal(out, engine::format_general(out, value, precision)));
}

void JsonWriter::raw_value(float value) { raw_decimal(value, 7); }

void JsonWriter::raw_value(double value) { raw_decimal(value, 15); }

void JsonWriter::Write(float value) {
    if (!std::isfinite(value)) return write_non_finite(value);
    write_formatted([value](char* out) { return ensure_decimal(out, engine::format_general(out, value, 7)); });
}

void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) return write_non_finite(value);
    write_formatted([value](char* out) { return ensure_decimal(out, engine::format_general(out, value, 15)); });
}

void JsonWriter::Write(std::string_view value) {
    WriterContext& ctx = admit_item(Condition::Value);
    put_separator(ctx);
    put_indent(ctx);
    put_escaped(value);
    ctx.ExpectingValue = false;
    flush();
}

void JsonWriter::Write(const char* value) {
    if (!value) return WriteNull();
    Write(std::string_view(value));
}

void JsonWriter::WriteNull() { write_value_text("null"); }

}  // namespace KorviPlugin::Data::Json
