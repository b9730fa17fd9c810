#include "foundation/security/text_bytes.h"

#include "engine/base/utf16.h"

namespace KorviPlugin::Security::TextBytes {
namespace {

// Reads one code point at `i`; on an ill-formed sequence returns -1 and sets
// `length` to the bytes that form its maximal ill-formed prefix (at least 1).
long next_code_point(const std::uint8_t* p, std::size_t size, std::size_t i, std::size_t& length) {
    const std::uint8_t lead = p[i];
    length = 1;
    if (lead < 0x80) return lead;
    int count;
    long cp;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return -1;
    }
    for (int k = 0; k < count; ++k) {
        std::size_t j = i + 1 + static_cast<std::size_t>(k);
        if (j >= size) return -1;
        std::uint8_t c = p[j];
        if (c < low || c > high) return -1;
        low = 0x80;
        high = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        length = j - i + 1;
    }
    return cp;
}

}  // namespace

Bytes Utf8(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string DecodeUtf8(const std::uint8_t* data, std::size_t size) {
    std::string out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < size) {
        std::size_t length = 1;
        long cp = next_code_point(data, size, i, length);
        if (cp < 0) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(reinterpret_cast<const char*>(data + i), length);
        }
        i += length;
    }
    return out;
}

Bytes Ascii(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        long cp = next_code_point(p, text.size(), i, length);
        out.push_back(cp >= 0 && cp < 0x80 ? static_cast<std::uint8_t>(cp) : std::uint8_t{'?'});
        i += length;
    }
    return out;
}

Bytes PaddedUtf8(std::string_view text, std::size_t chars, std::size_t size) {
    const std::size_t units = engine::utf16::length(text);
    Bytes out(text.begin(), text.end());
    if (units < chars) out.insert(out.end(), chars - units, std::uint8_t{' '});
    if (out.size() > size) out.resize(size);
    return out;
}

}  // namespace KorviPlugin::Security::TextBytes
