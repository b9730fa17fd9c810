/*
 * Checks how a locale name becomes a SystemLanguage and which environment variable supplies that
 * name. The second test overwrites LC_ALL, LC_MESSAGES and LANG for the whole process and leaves
 * them unset, so it does not depend on the machine's settings, but code that runs later in the
 * process no longer sees them.
 */
#include "engine/locale/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::SystemLanguage;

TEST(SystemLanguage, LocaleNames) {
    // For Chinese the region picks the script: CN and SG give simplified, TW, HK and MO
    // traditional, and a bare zh stays general. Suffixes such as .UTF-8 or @euro do not affect the
    // result.
    const struct {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.Big5", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en_GB@euro", SystemLanguage::English},
        {"fr_FR", SystemLanguage::French},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::language_of_locale(c.locale), c.expected) << c.locale;
}

TEST(SystemLanguage, EnvironmentPrecedence) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    ::setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(engine::system_language(), SystemLanguage::ChineseTraditional);
    ::setenv("LC_ALL", "fr_FR", 1);
    // LC_ALL outranks LC_MESSAGES, which still says zh_TW here.
    EXPECT_EQ(engine::system_language(), SystemLanguage::French);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // With both LC variables gone, LANG is the last one asked.
    EXPECT_EQ(engine::system_language(), SystemLanguage::English);
    ::unsetenv("LANG");
    EXPECT_EQ(engine::system_language(), SystemLanguage::Unknown);
}

}  // namespace
