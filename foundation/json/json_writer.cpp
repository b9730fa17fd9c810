#include "foundation/json/json_writer.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/utf16.h"
#include "foundation/json/json_exception.h"

namespace KorviPlugin::Data::Json {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Printable ASCII other than the quote and the backslash is written as itself.
constexpr bool is_plain(unsigned char c) noexcept { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

void append_unit_escape(std::string& out, char16_t unit) {
    const char text[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                          kHex[unit & 0xF]};
    out.append(text, 6);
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

JsonWriter::JsonWriter() : out_(&own_), owns_buffer_(true) { ctx_stack_.emplace_back(); }

JsonWriter::JsonWriter(std::string& buffer) : out_(&buffer), owns_buffer_(false) { ctx_stack_.emplace_back(); }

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
    if (owns_buffer_) own_.clear();
}

void JsonWriter::validate(Condition condition) {
    WriterContext& ctx = context();
    if (!ctx.ExpectingValue) ++ctx.Count;
    if (!validate_) return;
    if (has_reached_end_) throw JsonException("A complete JSON symbol has already been written");
    switch (condition) {
        case Condition::InArray:
            if (!ctx.InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!ctx.InObject || ctx.ExpectingValue) throw JsonException("Can't close an object here");
            break;
        case Condition::NotAProperty:
            if (ctx.InObject && !ctx.ExpectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!ctx.InObject || ctx.ExpectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:
            if (!ctx.InArray && (!ctx.InObject || !ctx.ExpectingValue)) throw JsonException("Can't add a value here");
            break;
    }
}

void JsonWriter::put_newline(bool add_comma) {
    const WriterContext& ctx = context();
    if (ctx.ExpectingValue) return;
    if (add_comma && ctx.Count > 1) {
        out_->push_back(',');
        has_output_ = true;
    }
    if (pretty_print_ && has_output_) out_->push_back('\n');
}

void JsonWriter::put_indent() {
    if (pretty_print_ && !context().ExpectingValue && indentation_ > 0) {
        out_->append(static_cast<std::size_t>(indentation_), '\t');
        has_output_ = true;
    }
}

void JsonWriter::put(std::string_view text) {
    put_indent();
    out_->append(text);
    has_output_ = true;
}

void JsonWriter::put_string(std::string_view text) {
    put_indent();
    std::string& out = *out_;
    out.push_back('"');
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t run = i;
        while (i < n && is_plain(s[i])) ++i;
        out.append(text.data() + run, i - run);
        if (i == n) break;
        const unsigned char c = s[i];
        switch (c) {
            case '\b': out.append("\\b"); ++i; continue;
            case '\t': out.append("\\t"); ++i; continue;
            case '\n': out.append("\\n"); ++i; continue;
            case '\f': out.append("\\f"); ++i; continue;
            case '\r': out.append("\\r"); ++i; continue;
            case '"': out.append("\\\""); ++i; continue;
            case '\\': out.append("\\\\"); ++i; continue;
            default: break;
        }
        if (c < 0x80) {
            append_unit_escape(out, c);
            ++i;
            continue;
        }
        char16_t units[2];
        const int count = engine::utf16::encode(engine::utf16::decode_utf8(text, i), units);
        for (int u = 0; u < count; ++u) append_unit_escape(out, units[u]);
    }
    out.push_back('"');
    has_output_ = true;
}

void JsonWriter::open(Condition condition, char bracket, bool array) {
    validate(condition);
    put_newline(true);
    put(std::string_view(&bracket, 1));
    WriterContext level;
    level.InArray = array;
    level.InObject = !array;
    ctx_stack_.push_back(level);
    at_closed_root_ = false;
    if (pretty_print_) indentation_ += indent_value_;
}

void JsonWriter::close(Condition condition, char bracket) {
    validate(condition);
    if (ctx_stack_.size() < 2) {
        // Only the root level is open (validation off): there is nothing to close.
        throw JsonException(condition == Condition::InArray ? "Can't close an array here" : "Can't close an object here");
    }
    put_newline(false);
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
    put(std::string_view(&bracket, 1));
}

void JsonWriter::WriteObjectStart() { open(Condition::NotAProperty, '{', false); }
void JsonWriter::WriteArrayStart() { open(Condition::NotAProperty, '[', true); }
void JsonWriter::WriteObjectEnd() { close(Condition::InObject, '}'); }
void JsonWriter::WriteArrayEnd() { close(Condition::InArray, ']'); }

void JsonWriter::WritePropertyName(std::string_view property_name) {
    validate(Condition::Property);
    put_newline(true);
    put_string(property_name);
    WriterContext& ctx = context();
    if (pretty_print_) {
        const auto length = static_cast<std::int32_t>(engine::utf16::length(property_name));
        if (length > ctx.Padding) ctx.Padding = length;
        out_->append(static_cast<std::size_t>(ctx.Padding - length + 1), ' ');
        out_->append(": ");
    } else {
        out_->push_back(':');
    }
    ctx.ExpectingValue = true;
}

void JsonWriter::write_number_text(const char* first, const char* last) {
    validate(Condition::Value);
    put_newline(true);
    put(std::string_view(first, static_cast<std::size_t>(last - first)));
    context().ExpectingValue = false;
}

void JsonWriter::Write(bool value) {
    const std::string_view text = value ? "true" : "false";
    write_number_text(text.data(), text.data() + text.size());
}

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
    char buffer[engine::kNumberTextCapacity];
    write_number_text(buffer, engine::format_decimal(buffer, value));
}

void JsonWriter::Write(std::uint64_t value) {
    char buffer[engine::kNumberTextCapacity];
    write_number_text(buffer, engine::format_decimal(buffer, value));
}

void JsonWriter::write_non_finite(double value) {
    engine::log::warning(std::string("JsonWriter: ") + (std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity") +
                         " is not a JSON number; written as null");
    WriteNull();
}

void JsonWriter::Write(float value) {
    if (!std::isfinite(value)) return write_non_finite(value);
    char buffer[engine::kNumberTextCapacity + 2];
    write_number_text(buffer, ensure_decimal(buffer, engine::format_general(buffer, value, 7)));
}

void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) return write_non_finite(value);
    char buffer[engine::kNumberTextCapacity + 2];
    write_number_text(buffer, ensure_decimal(buffer, engine::format_general(buffer, value, 15)));
}

void JsonWriter::Write(std::string_view value) {
    validate(Condition::Value);
    put_newline(true);
    put_string(value);
    context().ExpectingValue = false;
}

void JsonWriter::Write(const char* value) {
    if (!value) return WriteNull();
    Write(std::string_view(value));
}

void JsonWriter::WriteNull() { write_number_text("null", "null" + 4); }

}  // namespace KorviPlugin::Data::Json
