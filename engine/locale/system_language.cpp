/*
 * Finds the user's language from the locale environment variables and reduces it to one of the
 * engine's languages. system_language picks the variable, language_of_locale cuts its value into
 * language and region and looks these up, and to_string gives the name of the result. Nothing is
 * cached, so each call reads the environment again.
 */
#include "engine/locale/system_language.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

std::string_view to_string(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

SystemLanguage language_of_locale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const auto cut = locale.find_first_of(".@");
    // The codeset and modifier go first, so that "zh_TW.UTF-8" leaves "zh_TW", then "zh" and "TW".
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    const auto sep = locale.find_first_of("_-");
    // Without a separator sep is npos, and substr then takes the whole text as the language.
    const std::string_view lang = locale.substr(0, sep);
    const std::string_view region = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);

    if (lang == "zh") {
        if (region.empty()) return SystemLanguage::Chinese;
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> kLanguages{{
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},
        {"pt", SystemLanguage::Portuguese},
        {"it", SystemLanguage::Italian},
        {"vi", SystemLanguage::Vietnamese},
    }};
    // The comparison is exact and case-sensitive; "C" and "POSIX" match no entry and end as
    // Unknown.
    for (const auto& [code, language] : kLanguages)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

SystemLanguage system_language() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even if it maps to Unknown: with LC_ALL=C and
        // LANG=fr_FR the result is Unknown, not French.
        if (value && *value) return language_of_locale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace engine
