/*
 * Holds the process-wide current language, derives the resource folder prefix from it and picks a
 * start-up language. SetLanguage stores the value and notifies listeners; CurrentPath then reads
 * it for each asset lookup. SystemLang only returns its choice, so the caller has to pass it to
 * SetLanguage for it to take effect.
 */
#include "foundation/localization/localization.h"

#include "engine/base/log.h"
#include "engine/locale/system_language.h"
#include "foundation/resources/u_resources.h"

namespace KorviPlugin::Localization {
namespace {

LanguageEnum& current() {
    static LanguageEnum language = LanguageEnum::unkonwn;
    return language;
}

std::string_view trim(std::string_view s) {
    const auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
    static const std::map<LanguageEnum, std::string> paths = [] {
        std::map<LanguageEnum, std::string> m;
        for (LanguageEnum language : kAllLanguages) m[language] = std::string(ToString(language)) + "/";
        // Overwrites the "unkonwn/" entry made by the loop, so that asset paths stay unprefixed
        // while no language is chosen.
        m[LanguageEnum::unkonwn] = "";
        return m;
    }();
    return paths;
}

LanguageChange& Localization::OnLanguageChanged() {
    static LanguageChange event;
    return event;
}

LanguageEnum Localization::Language() { return current(); }

void Localization::SetLanguage(LanguageEnum value) {
    engine::log::info("设置语言:" + std::string(ToString(value)));
    // The new value is stored before the event is raised, so a listener that calls Language() or
    // CurrentPath() already sees the new language.
    const LanguageEnum old = std::exchange(current(), value);
    OnLanguageChanged().invoke(old, value);
}

// The map holds the members of kAllLanguages; at() throws std::out_of_range for a current value
// cast from another number.
const std::string& Localization::CurrentPath() { return LanguagePath().at(current()); }

LanguageEnum Localization::FromSystemLanguage() {
    switch (engine::system_language()) {
        case engine::SystemLanguage::Chinese:
        // Chinese without a stated script counts as simplified.
        case engine::SystemLanguage::ChineseSimplified: return LanguageEnum::zh;
        case engine::SystemLanguage::ChineseTraditional: return LanguageEnum::zht;
        case engine::SystemLanguage::English: return LanguageEnum::en;
        default: return LanguageEnum::unkonwn;
    }
}

LanguageEnum Localization::SystemLang() {
    auto request = Update::UResources::LoadStreamingAsset("language.txt");
    if (request->error().empty()) {
        // Trimming lets a file ending in a line break match: "en\r\n" becomes "en". The comparison
        // after it is case-sensitive, so "EN" is not accepted.
        const std::string_view text = trim(request->text());
        if (auto language = ParseLanguage(text)) {
            engine::log::info("使用StreamingAsset中的语言:" + std::string(text) + " => " +
                              std::string(ToString(*language)));
            return *language;
        }
        // A file naming no language is ignored rather than failing the start-up.
        engine::log::error("[Localization] language.txt names no language: \"" + std::string(text) + "\"");
    }
    const LanguageEnum language = FromSystemLanguage();
    engine::log::info(
        "没有找到StreamingAsset中的语言,使用系统语言:" + std::string(engine::to_string(engine::system_language())) +
        " => " + std::string(ToString(language)));
    return language;
}

}  // namespace KorviPlugin::Localization
