#pragma once
// The current language and its resource folder.
#include <map>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "foundation/localization/language.h"

namespace KorviPlugin::Localization {

// Raised with the previous and the new language whenever the language is set.
using LanguageChange = engine::Event<void(LanguageEnum old, LanguageEnum newer)>;

class Localization {
public:
    // Folder prefix of each language: the member name and "/", empty for `unkonwn`.
    static const std::map<LanguageEnum, std::string>& LanguagePath();

    static LanguageChange& OnLanguageChanged();

    static LanguageEnum Language();
    // Logs, stores and raises OnLanguageChanged (also when the value is unchanged).
    static void SetLanguage(LanguageEnum value);
    static void Init(LanguageEnum lang) { SetLanguage(lang); }

    // The current language's folder prefix ("en/", or empty for `unkonwn`).
    static const std::string& CurrentPath();
    static std::string ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

    // The language named by the streamed "language.txt" (a downloaded override
    // first), else the desktop's language where it is Chinese or English, else
    // `unkonwn`.
    static LanguageEnum SystemLang();

    // Maps the desktop's language as SystemLang does when no file names one.
    static LanguageEnum FromSystemLanguage();
};

}  // namespace KorviPlugin::Localization
