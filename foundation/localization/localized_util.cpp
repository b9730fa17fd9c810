/*
 * Gives game code its short lookup calls and handles the line-break placeholder. The `t` forms
 * forward to LocalizedDict::Localized, which calls back into RecoverNewLine for the text it found.
 * ReplaceNewLine goes the other way, but a round trip turns a lone CR or LF into CR LF.
 */
#include "foundation/localization/localized_util.h"

#include "foundation/localization/localized_dict.h"

std::string LocalizedUtil::t(std::string_view str) { return LocalizedDict::Localized(str, {}); }

std::string LocalizedUtil::t(std::string_view str, std::span<const engine::FormatArg> p) {
    return LocalizedDict::Localized(str, p);
}

std::string LocalizedUtil::t(std::string_view str, std::initializer_list<engine::FormatArg> p) {
    return LocalizedDict::Localized(str, std::span<const engine::FormatArg>(p.begin(), p.size()));
}

std::string LocalizedUtil::RecoverNewLine(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = str.find(NEWLINE_PLACEHOLDER, pos);
        // On the last round `hit` is npos, and substr cuts the oversized count down to the rest of
        // the text.
        out.append(str.substr(pos, hit - pos));
        if (hit == std::string_view::npos) break;
        out.append("\r\n");
        pos = hit + NEWLINE_PLACEHOLDER.size();
    }
    return out;
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        const char c = str[i];
        if (c == '\r') {
            out.append(NEWLINE_PLACEHOLDER);
            // Steps over the LF of a CR LF pair, so "a\r\nb" becomes "a$$$b" with one placeholder
            // instead of two.
            if (i + 1 < str.size() && str[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out.append(NEWLINE_PLACEHOLDER);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool LocalizedUtil::ContainChinese(std::string_view str) {
    // U+4E00..U+9FA5 are three-byte sequences E4 B8 80 .. E9 BE A5.
    for (std::size_t i = 0; i + 2 < str.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(str[i]);
        if ((b0 & 0xF0) != 0xE0) continue;
        const auto b1 = static_cast<unsigned char>(str[i + 1]);
        const auto b2 = static_cast<unsigned char>(str[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
        // Joins the 4, 6 and 6 payload bits: E4 B8 80 gives 0x4000 + 0xE00 + 0 = 0x4E00, the lower
        // bound.
        const unsigned cp = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    }
    return false;
}
