#pragma once
// Composite formatting of message texts: "{0}", "{1,-8}", "{0:D2}", "{2,6:F1}",
// with "{{" and "}}" for literal braces. Numbers are written culture-invariant
// (point as decimal separator, comma as group separator).
//
// Item syntax: '{' index [',' alignment] [':' format] '}'. A positive alignment
// right-aligns the text in that many characters, a negative one left-aligns it.
// Formats: D/d (integers, minimum digits), X/x (integers, hex, minimum digits),
// F/f, N/n (grouped), E/e, G/g, P/p (percent) with an optional precision.
// Strings and bools ignore the format. No format: integers in decimal, doubles
// in the general form with 15 significant digits, floats with 7, bools as
// "True"/"False".
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// A format text that does not match its arguments: an index beyond them, an
// unbalanced brace, a malformed item or a format the argument cannot take.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format.
class FormatArg {
public:
    using Value = std::variant<std::string, std::int64_t, double, float, bool>;

    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(float value) : value_(value) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

// Formats `text` with `args`; throws FormatError when they do not match.
std::string format(std::string_view text, std::span<const FormatArg> args);
std::string format(std::string_view text, std::initializer_list<FormatArg> args);

template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    format(std::string_view text, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(std::int64_t{0})};
    return format(text, std::span<const FormatArg>(list, sizeof...(Args)));
}

// One argument alone, as "{0:<fmt>}" would write it (fmt is the part after ':').
std::string format_value(const FormatArg& arg, std::string_view fmt = {});

}  // namespace engine
