#pragma once
// The supported languages; a member's name is also its resource folder.
#include <cstdint>
#include <optional>
#include <string_view>

namespace KorviPlugin::Localization {

enum class LanguageEnum : std::int32_t {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
};

// Every member in declaration order.
inline constexpr LanguageEnum kAllLanguages[] = {LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht,
                                                 LanguageEnum::en,      LanguageEnum::fr, LanguageEnum::vi};

// The member name ("zh", "en", ...); the decimal value for a value that names no member.
std::string_view ToString(LanguageEnum language);

// The member named `text`: exact letter case unless `ignore_case`; a decimal text
// is accepted when its value is a member. nullopt when it names no member.
std::optional<LanguageEnum> ParseLanguage(std::string_view text, bool ignore_case = false);

}  // namespace KorviPlugin::Localization
