/*
 * Expands composite format texts and single values into strings. format() scans the text once,
 * copies the literal parts and hands each item's argument and parsed format to write_value, where
 * a variant visitor chooses by type. Floating values, and integers with letters such as F or N,
 * are laid out by Decimal, which rounds decimal digits instead of the binary value. A malformed
 * text or format throws FormatError, so no partly built result is returned.
 */
#include "engine/base/format.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Alignments and precisions beyond these are format errors, not allocations.
constexpr int kMaxAlignment = 1'000'000;
constexpr int kMaxPrecision = 99;

[[noreturn]] void fail(std::string_view what, std::string_view text) {
    throw FormatError("format error: " + std::string(what) + " in \"" + std::string(text) + "\"");
}

struct NumberFormat {
    char kind = 0;       // 0 when no format was given; else the format letter as written
    int precision = -1;  // -1 when the letter had no digits
};

// Splits "F2" into kind 'F' and precision 2. The letter itself is not checked here; the number
// formatters refuse the ones they do not know.
NumberFormat parse_number_format(std::string_view fmt) {
    NumberFormat out;
    if (fmt.empty()) return out;
    out.kind = fmt[0];
    if (fmt.size() == 1) return out;
    int precision = 0;
    auto [end, ec] = std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), precision);
    // from_chars accepts a minus sign and stops at the first character that is no digit, hence the
    // tests for a negative result and for unread text such as the "x" of "F2x". Overflow shows up
    // in ec.
    if (ec != std::errc{} || end != fmt.data() + fmt.size() || precision < 0 || precision > kMaxPrecision) {
        throw FormatError("format error: unsupported format \"" + std::string(fmt) + "\"");
    }
    out.precision = precision;
    return out;
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
// Leaves 0 unchanged, so the switches on the upper-cased kind can still use case 0 for "no format
// given".
char to_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A finite double as decimal digits: value = 0.d1d2d3... x 10^exponent. The digits
// are the shortest text that reads back as the same double, so rounding them
// half away from zero gives what a reader expects of "2.5" or "2.675" (3 and
// 2.68), not the results of the binary value just below.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int exponent = 0;

    // For 2.5 the text is "2.5e+00": the digits become "25" and the exponent 0 + 1 = 1, meaning
    // 0.25 x 10^1.
    explicit Decimal(double value) {
        negative = std::signbit(value);
        char buf[64];
        auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
        std::string_view text(buf, static_cast<std::size_t>(end - buf));
        std::size_t e = text.find('e');
        for (char c : text.substr(0, e)) {
            if (c != '.') digits += c;
        }
        int exp10 = 0;
        std::string_view exp = text.substr(e + 1);
        // from_chars does not accept a leading plus sign.
        if (exp[0] == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exp10);
        // The scientific text has one digit before the point and this form has none, so the
        // exponent is one higher.
        exponent = exp10 + 1;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) exponent = 0;
    }

    // Keeps `count` leading digits (none when count <= 0), rounding half away from zero.
    void round_to(int count) {
        // A negative count means the value is below a tenth of the last kept place, so it cannot
        // round up and becomes zero. A count of 0 can still round up: 0.5 with no decimals has
        // digits "5" and exponent 0, and the carry below turns it into 1.
        if (count < 0 || digits.empty()) {
            if (count < 0) digits.clear();
            if (digits.empty()) exponent = 0;
            return;
        }
        // Nothing to cut; digit() supplies the zeros that are missing at the end.
        if (static_cast<std::size_t>(count) >= digits.size()) return;
        // Rounding half away from zero needs only the first dropped digit; the ones after it
        // cannot change the outcome.
        bool up = digits[static_cast<std::size_t>(count)] >= '5';
        digits.resize(static_cast<std::size_t>(count));
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran past the first digit. 9.99 to one decimal keeps "99", which turns
                // to "00" and then "100" with exponent 2; trimming leaves "1", which prints as
                // 10.0.
                digits.insert(0, 1, '1');
                ++exponent;
            }
        }
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) exponent = 0;
    }

    // Positions outside the stored digits read as '0'. This yields both the zeros after the point
    // of a small value (negative i) and the ones behind the last digit.
    char digit(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < digits.size() ? digits[static_cast<std::size_t>(i)] : '0';
    }
    // A rounded-away value prints without its sign ("-0.00" reads as "0.00").
    std::string sign() const { return negative && !digits.empty() ? "-" : ""; }

    std::string fixed(int decimals) {
        // Exponent plus decimals is the number of leading digits to keep. For 0.05 with two
        // decimals that is -1 + 2 = 1, and the fraction is then read from digit(-1) and digit(0),
        // giving "0.05". Rounding changes the object and may raise the exponent, so the layout
        // below must come after it.
        round_to(exponent + decimals);
        std::string s = sign();
        if (exponent <= 0) {
            s += '0';
        } else {
            for (int i = 0; i < exponent; ++i) s += digit(i);
        }
        if (decimals > 0) {
            s += '.';
            for (int i = 0; i < decimals; ++i) s += digit(exponent + i);
        }
        return s;
    }

    // min_digits is a lower bound and longer exponents are not cut: 5 gives "E+005" with three
    // digits and "E+05" with two.
    static std::string exponent_text(int exp10, int min_digits, bool upper) {
        std::string digits_text = std::to_string(exp10 < 0 ? -exp10 : exp10);
        if (static_cast<int>(digits_text.size()) < min_digits)
            digits_text.insert(0, static_cast<std::size_t>(min_digits) - digits_text.size(), '0');
        return std::string(1, upper ? 'E' : 'e') + (exp10 < 0 ? '-' : '+') + digits_text;
    }

    std::string scientific(int decimals, bool upper) {
        // One digit stands before the point, so one more than the decimals is kept: 1234.5 with
        // two decimals keeps "123" and prints as 1.23E+003.
        round_to(decimals + 1);
        std::string s = sign() + digit(0);
        if (decimals > 0) {
            s += '.';
            for (int i = 1; i <= decimals; ++i) s += digit(i);
        }
        // Zero has no digits and exponent 0, which would otherwise print as -1.
        return s + exponent_text(digits.empty() ? 0 : exponent - 1, 3, upper);
    }

    // At most `precision` significant digits, trailing zeros dropped; scientific
    // when the decimal exponent is below -4 or not below the precision.
    std::string general(int precision, bool upper) {
        round_to(precision);
        // Must precede the layout, which reads digits[0].
        if (digits.empty()) return "0";
        // Taken after rounding, because a carry can change the choice of form: 999.6 with
        // precision 3 rounds to 1000, so exp10 is 3, no longer below the precision, and the text
        // is "1E+03".
        const int exp10 = exponent - 1;
        const int count = static_cast<int>(digits.size());
        std::string s = sign();
        if (exp10 < -4 || exp10 >= precision) {
            s += digits[0];
            if (count > 1) s += '.' + digits.substr(1);
            return s + exponent_text(exp10, 2, upper);
        }
        if (exponent <= 0) {
            // The negated exponent counts the zeros between the point and the first digit: 0.00012
            // has digits "12" and exponent -3, hence "0." + "000" + "12".
            s += "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
        } else {
            for (int i = 0; i < exponent; ++i) s += digit(i);
            if (count > exponent) s += '.' + digits.substr(static_cast<std::size_t>(exponent));
        }
        return s;
    }
};

// Inserts ',' every three digits of the integer part.
std::string group(std::string s) {
    std::size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    std::size_t end = s.find('.');
    if (end == std::string::npos) end = s.size();
    // Runs from the point to the left, so an insertion does not shift the places still to come.
    // The bound keeps a comma from landing right after the sign or at the front: "-1234567.50"
    // gets commas at 5 and 2 and becomes "-1,234,567.50".
    for (std::size_t i = end; i > start + 3; i -= 3) s.insert(i - 3, 1, ',');
    return s;
}

std::string format_floating(double value, int general_digits, const NumberFormat& fmt) {
    // Decimal needs a finite value, whose text has an 'e' to split at. NaN and infinity are
    // therefore answered first, whatever the format letter.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal d(value);
    const int p = fmt.precision;
    switch (to_upper(fmt.kind)) {
        case 0: return d.general(general_digits, true);
        // "G0" counts as "G" without a precision and falls back to the default digits of the
        // argument's type.
        case 'G': return d.general(p > 0 ? p : general_digits, is_upper(fmt.kind));
        case 'F': return d.fixed(p < 0 ? 2 : p);
        case 'N': return group(d.fixed(p < 0 ? 2 : p));
        case 'E': return d.scientific(p < 0 ? 6 : p, is_upper(fmt.kind));
        // Scaled before the digits are taken, so rounding applies to the percentage: 0.125 with
        // "P1" gives "12.5 %".
        case 'P': return Decimal(value * 100.0).fixed(p < 0 ? 2 : p) + " %";
        default:
            throw FormatError("format error: format \"" + std::string(1, fmt.kind) + "\" does not apply to a number");
    }
}

// Expects digits without a sign, so that the zeros go behind the minus: -5 with "D3" becomes
// "-005". A precision of -1 adds nothing.
std::string pad_digits(std::string digits, int precision) {
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
}

std::string format_integer(std::int64_t value, const NumberFormat& fmt) {
    // Magnitude as unsigned so that INT64_MIN has one.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    char buf[32];
    const std::string decimal(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
    switch (to_upper(fmt.kind)) {
        case 0:
        case 'D': {
            std::string digits = pad_digits(decimal, fmt.precision);
            return value < 0 ? "-" + digits : digits;
        }
        case 'X': {
            // Hex shows the 64-bit two's complement pattern. Every integer argument is stored as
            // 64 bits, so an int of -1 prints sixteen F digits. Reusing buf is fine because
            // decimal holds its own copy.
            std::string digits(buf, std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(value), 16).ptr);
            if (is_upper(fmt.kind)) {
                for (char& c : digits) c = to_upper(c);
            }
            return pad_digits(digits, fmt.precision);
        }
        case 'G':
            // More digits than the precision allows switch to the scientific form.
            if (fmt.precision > 0 && decimal.size() > static_cast<std::size_t>(fmt.precision)) {
                // 12345 with "G3" has five digits and becomes "1.23E+04".
                return format_floating(static_cast<double>(value), fmt.precision, fmt);
            }
            return value < 0 ? "-" + decimal : decimal;
        // F, N, E and P are laid out from a double; other letters are refused there.
        default: return format_floating(static_cast<double>(value), 15, fmt);
    }
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter takes
// one column of the alignment.
std::size_t code_points(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Has one overload for each type in FormatArg::Value; a type added there needs one here. It refers
// to the format without copying it, so it must not outlive it.
struct ValueWriter {
    const NumberFormat& fmt;
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(std::int64_t v) const { return format_integer(v, fmt); }
    std::string operator()(double v) const { return format_floating(v, 15, fmt); }
    // Widening 0.1f to double gives 0.10000000149011612; seven significant digits bring it back to
    // 0.1.
    std::string operator()(float v) const { return format_floating(static_cast<double>(v), 7, fmt); }
};

std::string write_value(const FormatArg& arg, const NumberFormat& fmt) {
    return std::visit(ValueWriter{fmt}, arg.value());
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string format_value(const FormatArg& arg, std::string_view fmt) {
    return write_value(arg, parse_number_format(fmt));
}

// The cursor i is shared with the lambdas below, which move it forward themselves. Each branch
// must leave it behind what it consumed, or the loop would not end.
std::string format(std::string_view text, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 16 * args.size());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        char c = text[i];
        // The brace that closes an item is consumed with that item, so one met here is either half
        // of "}}" or an error.
        if (c == '}') {
            if (i + 1 < n && text[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail("unbalanced '}' at position " + std::to_string(i), text);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && text[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t item_start = i++;
        auto skip_spaces = [&] {
            while (i < n && text[i] == ' ') ++i;
        };
        auto read_number = [&](std::string_view what) {
            if (i >= n || !is_digit(text[i]))
                fail("missing " + std::string(what) + " in the item at position " + std::to_string(item_start), text);
            long value = 0;
            while (i < n && is_digit(text[i])) {
                value = value * 10 + (text[i] - '0');
                // Tested after each digit, so value stays below ten million and long cannot
                // overflow, however many digits follow. The limit also holds for the argument
                // index.
                if (value >= kMaxAlignment)
                    fail(std::string(what) + " too large at position " + std::to_string(item_start), text);
                ++i;
            }
            return static_cast<int>(value);
        };

        const int index = read_number("argument index");
        skip_spaces();
        int alignment = 0;
        if (i < n && text[i] == ',') {
            ++i;
            skip_spaces();
            bool left = i < n && text[i] == '-';
            if (left) ++i;
            alignment = read_number("alignment");
            if (left) alignment = -alignment;
            skip_spaces();
        }
        std::string_view fmt;
        if (i < n && text[i] == ':') {
            const std::size_t fmt_start = ++i;
            // The format ends at the first '}', so in "{0:D2}}}" the item closes there and the
            // remaining pair is a literal brace. An empty format, as in "{0:}", acts like none.
            while (i < n && text[i] != '}') {
                if (text[i] == '{') fail("'{' inside the item at position " + std::to_string(item_start), text);
                ++i;
            }
            fmt = text.substr(fmt_start, i - fmt_start);
        }
        if (i >= n || text[i] != '}') fail("unbalanced '{' at position " + std::to_string(item_start), text);
        ++i;
        // Checked once the whole item is read, so a syntax error in it is reported before a bad
        // index.
        if (static_cast<std::size_t>(index) >= args.size()) {
            fail("argument index " + std::to_string(index) + " beyond the " + std::to_string(args.size()) +
                     " argument(s)",
                 text);
        }

        std::string value = write_value(args[static_cast<std::size_t>(index)], parse_number_format(fmt));
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        std::size_t length = code_points(value);
        // Alignment only pads and does not cut: "ab" with -5 gets three spaces behind it, while a
        // value longer than the width is written whole.
        if (alignment > 0 && length < width) out.append(width - length, ' ');
        out += value;
        if (alignment < 0 && length < width) out.append(width - length, ' ');
    }
    return out;
}

std::string format(std::string_view text, std::initializer_list<FormatArg> args) {
    return format(text, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace engine
