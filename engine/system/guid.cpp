/*
 * Creates 128-bit identifiers and converts them to and from text. Bytes are held in text order, so
 * parsing and formatting both walk the array from front to back and place hyphens at the same byte
 * indices. Random identifiers come from a generator of their own, apart from the game's shared
 * one.
 */
#include "engine/system/guid.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

// -1 marks a character that is no hex digit; parse() refuses the text on it.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string hex(const Guid::Bytes& bytes, bool hyphens) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit groups.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

Guid Guid::random() {
    // One entropy-seeded engine per thread: the backend client makes ids off the main thread.
    thread_local std::mt19937_64 bits{[] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64{seq};
    }()};
    Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        // Two 64-bit draws fill the 16 bytes, lowest byte first.
        std::uint64_t v = bits();
        for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(v >> (8 * j));
    }
    // Only the upper bits are replaced and the rest stay random: 0xAB becomes 0x4B here, and 0xFF
    // in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::parse(std::string_view text) {
    // Braces are removed only as a pair; a single one leaves a length that is refused below.
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    // The length settles the form and bounds the reads: 32 digits, plus exactly 4 hyphens when it
    // is 36, so pos never passes the end.
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    Bytes bytes{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        int hi = hex_value(text[pos]), lo = hex_value(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
        pos += 2;
    }
    return Guid(bytes);
}

std::string Guid::to_string() const { return hex(bytes_, true); }

std::string Guid::to_compact_string() const { return hex(bytes_, false); }

bool Guid::is_nil() const {
    return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace engine
