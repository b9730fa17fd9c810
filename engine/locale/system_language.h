#pragma once
// The language the user's desktop asks for, from the process locale.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown,
    Chinese,             // "zh" without a region
    ChineseSimplified,   // zh_CN, zh_SG
    ChineseTraditional,  // zh_TW, zh_HK, zh_MO
    English,
    French,
    German,
    Japanese,
    Korean,
    Russian,
    Spanish,
    Portuguese,
    Italian,
    Vietnamese,
};

// The name the engine gives the language ("English", "ChineseSimplified", ...).
std::string_view to_string(SystemLanguage language);

// Maps a POSIX locale name ("zh_TW.UTF-8", "en_US", "fr", "C") to a language.
SystemLanguage language_of_locale(std::string_view locale);

// The first non-empty of LC_ALL, LC_MESSAGES and LANG, mapped as above.
SystemLanguage system_language();

}  // namespace engine
