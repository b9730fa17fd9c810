/*
 * Converts between languages and their text names. ParseLanguage compares against ToString over
 * kAllLanguages, so a new member must be added to both before its name can be parsed.
 */
#include "foundation/localization/language.h"

#include <charconv>

namespace KorviPlugin::Localization {

std::string_view ToString(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::unkonwn: return "unkonwn";
        case LanguageEnum::zh: return "zh";
        case LanguageEnum::zht: return "zht";
        case LanguageEnum::en: return "en";
        case LanguageEnum::fr: return "fr";
        case LanguageEnum::vi: return "vi";
    }
    return "?";
}

namespace {
bool same_letters(std::string_view a, std::string_view b, bool ignore_case) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignore_case) {
            // Folds ASCII letters alone, independent of the C locale; other bytes must match
            // exactly.
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) return false;
    }
    return true;
}
}  // namespace

std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignore_case) {
    for (LanguageEnum language : kAllLanguages)
        if (same_letters(text, ToString(language), ignore_case)) return language;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "2000" gives `en`, while "2000x" stops early and
    // "2001" matches no member, so both end in nullopt.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty())
        for (LanguageEnum language : kAllLanguages)
            if (static_cast<std::int32_t>(language) == value) return language;
    return std::nullopt;
}

}  // namespace KorviPlugin::Localization
