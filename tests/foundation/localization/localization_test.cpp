/*
 * Checks how a language choice reaches the text on screen: the language sets a path prefix, tables
 * found under that prefix fill a shared dictionary, and lookups and scene components read from it.
 * Language, dictionary and asset paths are global, so the fixture resets them before and after
 * each of its tests. The tests put files into temporary folders, create a world where resources or
 * objects are needed, then compare results and log lines. Log texts are matched literally, so
 * rewording a message breaks tests here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localization_types.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "foundation/localization/show_by_lang.h"
#include "foundation/localization/text_localized_helper.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using KorviPlugin::Localization::LanguageEnum;
using KorviPlugin::Localization::Localization;
using KorviPlugin::Localization::LResources;

// Each test gets its own pair of empty folders, with English as the language and an empty
// dictionary.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::set_persistent_data_path(data.path());
        engine::files::set_streaming_assets_path(assets.path());
        LocalizedDict::UnLoad();
        Localization::Init(LanguageEnum::en);
    }
    void TearDown() override {
        // The world goes first, while the paths and the language it was made with are still in
        // place.
        world.reset();
        LocalizedDict::UnLoad();
        Localization::Init(LanguageEnum::unkonwn);
        engine::files::set_persistent_data_path({});
        engine::files::set_streaming_assets_path({});
    }
    // Replaces any earlier world, so a reference from a previous call is no longer good
    // afterwards.
    engine::World& make_world() {
        world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
        return *world;
    }
    // The path includes the language folder but not the extension: en/Only becomes
    // resources/en/Only.json, which the code under test finds under the plain name Only.
    void table(const std::string& path, const std::string& json) {
        test::write_file(assets.path() / "resources" / (path + ".json"), json);
    }

    // Members are destroyed in reverse order, so the world, declared last, would go before the
    // folders even without TearDown.
    test::TempDir assets;
    test::TempDir data;
    std::unique_ptr<engine::World> world;
};

// The prefix carries its own slash, so it can be put straight in front of a path. The unknown
// language has an empty prefix, which leaves paths unchanged.
TEST_F(LocalizationTest, PathsPerLanguage) {
    const struct {
        LanguageEnum language;
        const char* path;
    } cases[] = {{LanguageEnum::unkonwn, ""}, {LanguageEnum::zh, "zh/"}, {LanguageEnum::zht, "zht/"},
                 {LanguageEnum::en, "en/"},   {LanguageEnum::fr, "fr/"}, {LanguageEnum::vi, "vi/"}};
    for (const auto& c : cases) {
        Localization::Init(c.language);
        EXPECT_EQ(Localization::CurrentPath(), c.path);
    }
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(Localization::ConvertAssetPath("Data"), "en/Data");
}

// Listeners get the old and the new language, and are called even if both are equal. A listener
// that must not repeat its work has to compare the two itself.
TEST_F(LocalizationTest, SettingTheSameLanguageLogsAndRaisesAgain) {
    std::vector<std::pair<LanguageEnum, LanguageEnum>> seen;
    auto token = Localization::OnLanguageChanged().add(
        [&](LanguageEnum a, LanguageEnum b) { seen.emplace_back(a, b); });
    engine::LogCapture log;
    Localization::SetLanguage(LanguageEnum::en);
    Localization::SetLanguage(LanguageEnum::zh);
    // The handler refers to a local vector while the event is global, so it is removed before the
    // ASSERT below can end the test.
    Localization::OnLanguageChanged().remove(token);
    EXPECT_EQ(log.count("设置语言:"), 2u);
    EXPECT_TRUE(log.contains("设置语言:zh"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(LanguageEnum::en, LanguageEnum::en));
    EXPECT_EQ(seen[1], std::make_pair(LanguageEnum::en, LanguageEnum::zh));
}

// Three dollar signs in a table stand for a line break and come out as CR LF. Braces are read as
// placeholders only when arguments are passed.
TEST_F(LocalizationTest, LookupFormatsAndResolvesLineBreaks) {
    LocalizedDict::LoadText(R"({"TWO":"first$$$second","ARG":"got {0} coins","EMPTY":"","BAD":"{1}$$$x"})", "t");
    engine::LogCapture log;
    EXPECT_EQ(LocalizedUtil::t("TWO"), "first\r\nsecond");
    EXPECT_EQ(LocalizedUtil::t("ARG"), "got {0} coins") << "without arguments braces stay";
    EXPECT_EQ(LocalizedUtil::t("ARG", {5}), "got 5 coins");
    // Checked before the missing key is looked up, as from then on the log is no longer empty.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(LocalizedUtil::t("MISSING"), "MISSING");
    EXPECT_TRUE(log.contains("没有找到相应的本地化字符串:MISSING"));
    // An empty translation is treated like a missing one: the key is shown, so the gap is visible
    // on screen.
    EXPECT_EQ(LocalizedUtil::t("EMPTY"), "EMPTY");
    // A translation that does not match its arguments is logged and still shown.
    EXPECT_EQ(LocalizedUtil::t("BAD", {1}), "{1}\r\nx");
    EXPECT_TRUE(log.contains("BAD"));
}

// CR LF counts as one break, not two, and a lone CR or LF as one each. The way back gives CR LF
// only, so just texts that used it to begin with survive the round trip unchanged.
TEST_F(LocalizationTest, NewLinePlaceholders) {
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb"), "a$$$b");
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\rb\nc\r\n"), "a$$$b$$$c$$$");
    EXPECT_EQ(LocalizedUtil::RecoverNewLine(LocalizedUtil::ReplaceNewLine("x\r\ny")), "x\r\ny");
    EXPECT_FALSE(LocalizedUtil::ContainChinese("Latin text 123"));
    EXPECT_TRUE(LocalizedUtil::ContainChinese("Boss 战"));
    // Kana lie outside the range of ideographs that is tested.
    EXPECT_FALSE(LocalizedUtil::ContainChinese("かな"));
}

// The pattern and ContainChinese agree at the range's ends and just outside it.
TEST(LocalizedUtilPattern, RegexChineseStrMatchesOneIdeographOfTheRange) {
    const std::wregex pattern{std::wstring(LocalizedUtil::RegexChineseStr)};
    // Each character is given twice, since the pattern works on wide characters and ContainChinese
    // on UTF-8. Testing both sides of each end catches a bound that is off by one.
    const struct {
        const wchar_t* wide;
        const char* utf8;
        bool chinese;
    } cases[] = {
        {L"\u4e00", "\xE4\xB8\x80", true},   // first
        {L"\u9fa5", "\xE9\xBE\xA5", true},   // last
        {L"\u4dff", "\xE4\xB7\xBF", false},  // just before
        {L"\u9fa6", "\xE9\xBE\xA6", false},  // just after
        {L"a", "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::regex_search(c.wide, pattern), c.chinese) << c.utf8;
        EXPECT_EQ(LocalizedUtil::ContainChinese(c.utf8), c.chinese) << c.utf8;
    }
}

// The dictionary is shared by all tables, so the order of the Load calls decides which value
// stays. Only the key present in both tables is reported.
TEST_F(LocalizationTest, DuplicateKeyAcrossTablesLogsOnceAndLaterWins) {
    table("en/UIPrefabText", R"({"OK":"ok","SAME":"first"})");
    table("en/ClientScriptText", R"({"SAME":"second","OTHER":"o"})");
    make_world();
    engine::LogCapture log;
    LocalizedDict::Load("UIPrefabText");
    LocalizedDict::Load("ClientScriptText");
    EXPECT_EQ(log.count("发现重复的key"), 1u);
    EXPECT_TRUE(log.contains("发现重复的keySAME,将替换该key对应的值"));
    EXPECT_EQ(LocalizedUtil::t("SAME"), "second");
    EXPECT_EQ(LocalizedUtil::t("OK"), "ok");
}

TEST_F(LocalizationTest, LanguageFirstThenPlainPath) {
    table("en/Only", R"({"K":"en"})");
    table("Plain", R"({"P":"plain"})");
    make_world();
    EXPECT_EQ(LResources::LoadText("Only"), R"({"K":"en"})");
    EXPECT_EQ(LResources::LoadText("Plain"), R"({"P":"plain"})") << "falls back to the plain path";
    // With an empty prefix only the plain path is left, so the table that exists only under en is
    // no longer found.
    Localization::Init(LanguageEnum::unkonwn);
    EXPECT_EQ(LResources::LoadText("Plain"), R"({"P":"plain"})");
    EXPECT_FALSE(LResources::LoadText("Only"));

    engine::LogCapture log;
    LocalizedDict::Load("Nowhere");
    EXPECT_TRUE(log.contains("没有找到当前语言对应的资源Nowhere"));
}

TEST_F(LocalizationTest, StreamingAssetsLanguageFirst) {
    test::write_file(assets.path() / "en" / "notes.txt", "english notes");
    test::write_file(assets.path() / "plain.txt", "plain");
    make_world();
    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt")->text(), "english notes");
    EXPECT_EQ(LResources::LoadStreamingAsset("plain.txt")->text(), "plain");

    // The localized request fails: the plain request is made once and passed on,
    // whatever its outcome.
    std::vector<std::shared_ptr<engine::WebRequest>> answers;
    LResources::LoadStreamingAssetAsync("plain.txt", [&](auto r) { answers.push_back(r); });
    LResources::LoadStreamingAssetAsync("none.txt", [&](auto r) { answers.push_back(r); });
    // Answers arrive while the world is stepped. The deadline turns an answer that never comes
    // into a failed count instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (answers.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        world->step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(answers.size(), 2u);
    std::string texts[2] = {answers[0]->text(), answers[1]->text()};
    // The two answers may come in either order. Sorting puts the empty text of the missing file
    // first, so the found one is at index 1.
    std::sort(std::begin(texts), std::end(texts));
    EXPECT_EQ(texts[1], "plain");
    for (auto& a : answers) {
        // Only the request for the missing file has no text. Its address shows that the fallback
        // without the language folder was the last one tried.
        if (a->text().empty()) {
            EXPECT_NE(a->url().find("/none.txt"), std::string::npos);
            EXPECT_EQ(a->url().find("/en/"), std::string::npos) << "the plain request is the one passed on";
        }
    }
}

// The third and fourth texts start with a good entry. A loader that added entries while still
// reading would leave A behind and make the size 2, so a table has to be accepted whole before any
// of it is merged.
TEST_F(LocalizationTest, BrokenTablesLeaveTheDictionaryUnchanged) {
    LocalizedDict::LoadText(R"({"KEEP":"kept"})", "good");
    engine::LogCapture log;
    const char* broken[] = {"not json", "[1, 2]", R"({"A":"a","B":{"nested":1}})", R"({"A":"a", )"};
    for (const char* text : broken) LocalizedDict::LoadText(text, "broken");
    EXPECT_EQ(log.count("broken"), 4u);
    EXPECT_EQ(LocalizedDict::Ins().Dict.size(), 1u);
    EXPECT_EQ(LocalizedUtil::t("KEEP"), "kept");
}

// The file and the locale mostly point to different languages, so the result shows which of them
// was used. The file wins if it names a language, by name or by number, with spaces around it
// ignored; otherwise the locale decides. From the locale, TW and HK give zht and SG gives zh,
// while vi_VN gives no language although vi exists.
TEST_F(LocalizationTest, StreamingLanguageFile) {
    make_world();
    const struct {
        const char* file;  // nullptr: no file
        const char* locale;
        LanguageEnum expected;
    } cases[] = {
        {"en\n", "zh_CN.UTF-8", LanguageEnum::en},
        {"  zht  ", "en_US", LanguageEnum::zht},
        {"2000", "zh_CN", LanguageEnum::en},
        {"EN", "zh_TW", LanguageEnum::zht},           // exact case: not a language, ignored
        {"klingon", "fr_FR", LanguageEnum::unkonwn},  // names no language: ignored
        {nullptr, "zh_HK", LanguageEnum::zht},
        {nullptr, "zh_SG", LanguageEnum::zh},
        {nullptr, "en_GB", LanguageEnum::en},
        {nullptr, "vi_VN", LanguageEnum::unkonwn},
    };
    for (const auto& c : cases) {
        const fs::path file = assets.path() / "language.txt";
        // Clears the file of the previous case, which would otherwise answer for the cases without
        // one.
        fs::remove(file);
        if (c.file) test::write_file(file, c.file);
        ::setenv("LC_ALL", c.locale, 1);
        engine::LogCapture log;
        EXPECT_EQ(Localization::SystemLang(), c.expected) << (c.file ? c.file : "(none)") << " " << c.locale;
        if (c.file && std::string(c.file) == "klingon") {
            EXPECT_TRUE(log.contains("names no language"));
        }
    }
    ::unsetenv("LC_ALL");
}

}  // namespace

namespace {

// Adds the component types to the base fixture. The type registry is global and outlives a test,
// so Text is added only if it isn't there yet.
class LocalizationComponentsTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        auto& types = engine::TypeRegistry::global();
        KorviPlugin::Localization::RegisterLocalizationTypes(types);
        if (!types.find("Text")) types.add_component<engine::ui::Text>("Text");
    }
    // Needs make_world first, as both the template's resources and the new object come from the
    // world.
    engine::Object& spawn(const std::string& json) {
        auto tpl = engine::Template::parse(json, "test.template.json", engine::TypeRegistry::global(),
                                           world->resources());
        return world->instantiate(*tpl);
    }
};

// The text is already there when the object is returned, with no step of the world in between.
// Without a Text beside it the helper reports this in the log, and creation still goes through.
TEST_F(LocalizationComponentsTest, TextHelperFillsItsTextAtCreation) {
    LocalizedDict::LoadText(R"({"HELLO":"Hello$$$there"})", "t");
    make_world();
    engine::Object& o = spawn(R"({"name": "L", "components": [{"type": "Text"},
                                  {"type": "TextLocalizedHelper", "Key": "HELLO"}]})");
    EXPECT_EQ(o.get_component<engine::ui::Text>()->text(), "Hello\r\nthere");

    engine::LogCapture log;
    spawn(R"({"name": "N", "components": [{"type": "TextLocalizedHelper", "Key": "HELLO"}]})");
    EXPECT_TRUE(log.contains("没有找到Text组件"));
}

// An object is visible if the current language being in the list equals show. With zh, the list en
// and show false give visible, while en and zht with show true give hidden. The list takes names
// or numbers.
TEST_F(LocalizationComponentsTest, ShowByLangDecidesOnceAtCreation) {
    make_world();
    Localization::Init(LanguageEnum::zh);
    const struct {
        const char* langs;
        bool show;
        bool with_targets;
        bool visible;
    } cases[] = {
        {R"(["zh"])", true, false, true},  {R"(["zh"])", false, false, false}, {R"(["en", "zht"])", true, false, false},
        {R"(["en"])", false, false, true}, {R"(["zh"])", false, true, false},  {R"([1000])", true, true, true},
    };
    for (const auto& c : cases) {
        const std::string json = std::string(R"({"name": "Host", "components": [{"type": "ShowByLang", "langs": )") +
                                 c.langs + R"(, "show": )" + (c.show ? "true" : "false") +
                                 (c.with_targets ? R"(, "Targets": ["A", "B"]}], )" : R"(}], )") +
                                 R"("children": [{"name": "A"}, {"name": "B"}]})";
        engine::Object& host = spawn(json);
        if (c.with_targets) {
            // With targets the decision falls on them alone, and the host stays active even if
            // they are hidden.
            EXPECT_TRUE(host.active_self()) << json;
            for (auto* child : {host.transform().find("A"), host.transform().find("B")})
                EXPECT_EQ(child->object().active_self(), c.visible) << json;
        } else {
            EXPECT_EQ(host.active_self(), c.visible) << json;
        }
    }
    // A later language change does not revisit the decision.
    engine::Object& host = spawn(R"({"name": "H", "components": [{"type": "ShowByLang", "langs": ["zh"]}]})");
    // English isn't in the list, so a second evaluation would hide the host.
    Localization::Init(LanguageEnum::en);
    EXPECT_TRUE(host.active_self());
}

}  // namespace
