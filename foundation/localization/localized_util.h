#pragma once
// The text lookup used by all game code: LocalizedUtil::t("KEY") or t("KEY", {5}).
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/format.h"

class LocalizedUtil {
public:
    // The line-break placeholder of the string tables.
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";
    // A regular expression (ECMAScript) matching one ideograph in U+4E00..U+9FA5,
    // for wide-character expressions (std::wregex); ContainChinese tests the same
    // range on UTF-8 text.
    static constexpr std::wstring_view RegexChineseStr = L"[\\u4e00-\\u9fa5]";

    static std::string t(std::string_view str);
    static std::string t(std::string_view str, std::span<const engine::FormatArg> p);
    static std::string t(std::string_view str, std::initializer_list<engine::FormatArg> p);
    static std::string ToLocalized(std::string_view str) { return t(str); }
    static std::string ToLocalized(std::string_view str, std::span<const engine::FormatArg> p) { return t(str, p); }

    // Every "$$$" replaced by CR LF.
    static std::string RecoverNewLine(std::string_view str);
    // CR LF, then a lone CR, then a lone LF replaced by "$$$".
    static std::string ReplaceNewLine(std::string_view str);
    // Whether `str` holds at least one ideograph in U+4E00..U+9FA5.
    static bool ContainChinese(std::string_view str);
};
