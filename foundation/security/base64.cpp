/*
 * Converts bytes to Base64 text and back, keeping no state between calls. Encoding gathers three
 * bytes into a 24-bit number and writes it as four 6-bit digits. Decoding first removes white
 * space, then checks the length, sets the padding aside and shifts the remaining digits through an
 * accumulator that releases a byte whenever eight bits are ready.
 */
#include "foundation/security/base64.h"

#include "foundation/security/errors.h"

namespace KorviPlugin::Security::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int value_of(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Encode(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte gives two digits and "==", two give three digits and "=". The single byte
    // 0x4D becomes v = 0x4D0000, whose top digits are 19 and 16, hence "TQ==".
    if (std::size_t rest = size - i; rest > 0) {
        std::uint32_t v = std::uint32_t{data[i]} << 16;
        if (rest == 2) v |= std::uint32_t{data[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Encode(const Bytes& data) { return Encode(data.data(), data.size()); }

Bytes Decode(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text) {
        if (!is_space(c)) chars += c;
    }
    if (chars.size() % 4 != 0) throw Base64Error("Invalid length for a Base-64 char array or string.");
    // Counting stops at two, so a third "=" stays among the data characters, where value_of
    // returns -1 and the loop throws.
    std::size_t padding = 0;
    while (padding < 2 && padding < chars.size() && chars[chars.size() - 1 - padding] == '=') ++padding;
    const std::size_t data_chars = chars.size() - padding;

    Bytes out;
    out.reserve(chars.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < data_chars; ++i) {
        int v = value_of(chars[i]);
        if (v < 0) {
            throw Base64Error(
                "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
                "padding characters, or an illegal character among the padding characters.");
        }
        // Bits already written out shift off the top of the unsigned accumulator, so it needs no
        // masking. After each digit 0, 2, 4 or 6 bits are pending; those left at the end are
        // filler and are dropped.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace KorviPlugin::Security::Base64
