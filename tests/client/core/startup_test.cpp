/*
 * Runs the client's start-up on the menu scene and checks its phases, log lines, language choice,
 * module list and failures. Most tests write configuration, settings or resources first, then call
 * Start() and step frames until the client is initialised or has recorded an error. Client and the
 * string tables hold static state, so a test that starts twice in one world has to clear it in
 * between. A last test compares the string keys with a list on disk.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/core/lstring.h"
#include "client/data/mod_hint.h"
#include "engine/base/log.h"
#include "foundation/localization/localization.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/loading/loading_bar.h"
#include "menus/main/main_board.h"
#include "services/config/mod_config.h"
#include "tests/client/core/client_fixture.h"
#include "ui/base/ui_info.h"
#include "ui/roots/load_root_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace GameClient {
namespace {

using KorviPlugin::Security::PlayerPrefsAES;
using testing::ClientFixture;

class StartupTest : public ClientFixture {};

TEST_F(StartupTest, ThreePhasesThenTheMainMenu) {
    engine::LogCapture cap;
    Start();
    // The loading bar's values, each held 0.3 s.
    std::vector<std::pair<float, float>> shown;  // value, time it was first seen
    // Steps by hand instead of through RunStartUp, so that the bar can be read after each frame.
    // The limit of 300 frames is 5 seconds.
    for (int frame = 0; frame < 300 && !Client::Inited; ++frame) {
        world->step(1.0f / 60);
        const float value = UI::LoadingBar::instance()->iProgress;
        // Zero and repeats are skipped, so each entry marks the first frame of a new value, and
        // the difference of two times is how long the earlier one was held.
        if (value > 0 && (shown.empty() || shown.back().first != value))
            shown.emplace_back(value, world->time().time());
    }
    ASSERT_TRUE(Client::Inited) << (Client::StartupError() ? *Client::StartupError() : "");
    ASSERT_GE(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[0].first, 0.3f);
    EXPECT_FLOAT_EQ(shown[1].first, 0.6f);
    EXPECT_FLOAT_EQ(shown[2].first, 0.8f);
    // The tolerance of 0.05 s is three frames of 1/60 s.
    EXPECT_NEAR(shown[1].second - shown[0].second, 0.3f, 0.05f);
    EXPECT_NEAR(shown[2].second - shown[1].second, 0.3f, 0.05f);
    world->step(1.0f / 60);

    EXPECT_TRUE(cap.contains("[Client] Client Inited"));
    // The fixture's configuration has Log off, which drops the diagnostic lines but not the
    // "Client Inited" line.
    EXPECT_FALSE(cap.contains("[Client] Init Start !"));
    EXPECT_FALSE(cap.contains("[Clinet] init mod"));
    EXPECT_TRUE(UI::LoadingBar::instance()->IsLoaded());
    EXPECT_EQ(UI::LoadRootController::instance()->CurrentLoad(), UI::LoadType::None);
    EXPECT_EQ(UI::MainUIController::Instance()->CurrentMenuType(), UI::MenuType::Main);
    EXPECT_TRUE(UI::MainBoard::Instance()->object().active_in_hierarchy());
    EXPECT_FALSE(UI::MainBoard::Instance()->isEnterGame);
    EXPECT_TRUE(cap.contains("==>Arrive ShowPoint : EnterGame"));
    ASSERT_TRUE(UI::UIInfo::HintDatas.has_value());
    EXPECT_EQ(UI::UIInfo::HintDatas->size(), Client::Hint()->GetAlllHintDatas().size());
    EXPECT_EQ(Client::Config()->VersionCode, 3);
    EXPECT_EQ(Client::Ins->modulesList.size(), 26u);
}

TEST_F(StartupTest, TheLogSwitchAddsTheDiagnosticLines) {
    // Replaces the configuration the fixture's constructor wrote, and has to come before Start()
    // for the client to read it.
    WriteConfig(true);
    engine::LogCapture cap;
    Start();
    RunStartUp();
    ASSERT_TRUE(Client::Inited);
    EXPECT_TRUE(Client::ShowLog());
    EXPECT_TRUE(cap.contains("[Client] Init Start !"));
    EXPECT_TRUE(cap.contains("[Client] Init End !"));
    EXPECT_TRUE(cap.contains("[Clinet] init mod ModConfig"));
    // One line for each module, matching the 26 entries of modulesList.
    EXPECT_EQ(cap.count("[Clinet] init mod "), 26u);
    EXPECT_EQ(cap.count("[Client] Client Inited"), 1u);
}

TEST_F(StartupTest, StartInitAfterStartUpDoesNothing) {
    Start();
    RunStartUp();
    ASSERT_TRUE(Client::Inited);
    // The capture begins after start-up, so a line from the second StartInit or the 60 frames
    // after it would fail the test.
    engine::LogCapture cap;
    Client::Ins->StartInit();
    for (int i = 0; i < 60; ++i) world->step(1.0f / 60);
    EXPECT_TRUE(cap.lines().empty());
}

TEST_F(StartupTest, AMissingModuleIsReportedAndLeftOut) {
    engine::LogCapture cap;
    Start();
    ModHint* hint = Client::Hint();
    ASSERT_NE(hint, nullptr);
    engine::Object& client = Client::Ins->object();
    // An inactive object is passed over when modules are looked up, so this makes one module
    // missing without changing the scene file.
    hint->object().set_active(false);
    // A second client on the same object tree finds the modules anew.
    Client& again = client.add_component<Client>();
    EXPECT_TRUE(cap.contains("Client module [GameClient.ModHint] missing!"));
    EXPECT_EQ(Client::Ins, &again);
    EXPECT_EQ(Client::Hint(), nullptr);
    // The missing module is left out of the list rather than kept as a null entry: 26 - 1 = 25.
    EXPECT_EQ(again.modulesList.size(), 25u);
}

// The language: the stored setting (any letter case), else the streamed or the
// system language, else en.
TEST_F(StartupTest, LanguageChoice) {
    struct Case {
        const char* stored;  // nullptr: no setting
        const char* locale;
        LanguageEnum expected;
    };
    // A stored "unkonwn" or an unlisted name such as "klingon" counts as no choice, so the locale
    // decides: zh_CN gives zh, zh_TW gives zht. A French locale still gives en, while a stored
    // "Fr" gives fr.
    const Case cases[] = {
        {nullptr, "fr_FR.UTF-8", LanguageEnum::en}, {"ZH", "fr_FR.UTF-8", LanguageEnum::zh},
        {"zht", "en_US", LanguageEnum::zht},        {"unkonwn", "zh_CN", LanguageEnum::zh},
        {"unkonwn", "de_DE", LanguageEnum::en},     {"klingon", "zh_TW", LanguageEnum::zht},
        {nullptr, "en_GB", LanguageEnum::en},       {"Fr", "en_US", LanguageEnum::fr},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " " + c.locale);
        setenv("LC_ALL", c.locale, 1);
        // Clears the language left by the case before, so that a case with a null entry really has
        // no setting.
        engine::settings::delete_all();
        if (c.stored) PlayerPrefsAES::SetString("lang", c.stored);
        EXPECT_EQ(Client::ChooseLanguage(), c.expected);
    }
    // The variable belongs to the whole process and would otherwise reach later tests.
    unsetenv("LC_ALL");
}

TEST_F(StartupTest, TheDataDocumentComesFromTheLanguageFolder) {
    PlayerPrefsAES::SetString("lang", "zh");
    Write("resources/zh/UIPrefabText.json", R"({"UI_Notification1": "标题"})");
    Start();
    RunStartUp();
    ASSERT_TRUE(Client::Inited);
    EXPECT_EQ(Client::Ins->lang, LanguageEnum::zh);
    EXPECT_EQ(KorviPlugin::Localization::Localization::Language(), LanguageEnum::zh);
}

// A start-up error names what was read and ends the run instead of leaving the loading screen up.
TEST_F(StartupTest, StartUpErrorsStopTheRunWithAMessage) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;  // nullptr: the file is removed
        const char* message;
    };
    // The message tells the stages apart. Broken JSON or a table without "Columes" is blamed on
    // the document, while "{}" reads as a document and fails only when a module looks for its
    // tables.
    const Case cases[] = {
        {"missing data document", "resources/en/Data.json", nullptr, "data document \"en/Data\""},
        {"data document not JSON", "resources/en/Data.json", "{\"Hint\": ", "data document \"en/Data\""},
        {"table without Columes", "resources/en/Data.json", R"({"Hint": {"Values": []}})", "data document"},
        {"no tables", "resources/en/Data.json", "{}", "reading the tables of module"},
        {"missing string table", "resources/en/ClientScriptText.json", nullptr, "string table \"ClientScriptText\""},
        {"broken string table", "resources/en/UIPrefabText.json", "[1]", "string table \"UIPrefabText\""},
        {"missing configuration", "resources/ClientConfig.txt", nullptr, "configuration \"ClientConfig\""},
        {"configuration not wrapped", "resources/ClientConfig.txt", "{\"Log\": true}",
         "configuration \"ClientConfig\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = assets / c.file;
        // The cases share one assets folder, so the file's text is kept and written back at the
        // end. Each case then differs from a working set in one file only.
        const std::string original = std::filesystem::exists(file) ? test::read_file(file) : "";
        if (c.text) Write(c.file, c.text);
        else std::filesystem::remove(file);
        engine::LogCapture cap;
        Start();
        RunStartUp();
        EXPECT_FALSE(Client::Inited);
        ASSERT_TRUE(Client::StartupError().has_value());
        EXPECT_NE(Client::StartupError()->find(c.message), std::string::npos) << *Client::StartupError();
        EXPECT_TRUE(world->quit_requested());
        EXPECT_TRUE(cap.contains("[Client] Start-up failed while"));
        // The world is dropped before the file is restored, and the next case's Start() builds a
        // new one.
        world.reset();
        Write(c.file, original);
    }
}

TEST_F(StartupTest, ANewMenuSceneBringsANewClientThatStartsAgain) {
    Start();
    RunStartUp();
    ASSERT_TRUE(Client::Inited);
    // Kept only to compare addresses; the client it points to is destroyed below and must not be
    // used through it.
    Client* first = Client::Ins;
    // The language switch: the persistent roots go, start-up is cleared, the menu scene loads anew.
    for (const char* root : {"UI", "Update", "Client"}) world->find(root)->destroy();
    LocalizedDict::UnLoad();
    Client::Inited = false;
    world->scenes().load("MenuScene");
    world->step(1.0f / 60);
    engine::LogCapture cap;
    // Time already spent counts against RunStartUp's limit, so it is cleared to give the second
    // start-up its full 5 seconds.
    elapsed = 0;
    RunStartUp();
    EXPECT_TRUE(Client::Inited);
    EXPECT_NE(Client::Ins, nullptr);
    EXPECT_NE(Client::Ins, first);
    EXPECT_TRUE(cap.contains("[Client] Client Inited"));
}

TEST(LStringTest, EveryKeyIsItsOwnNameInDeclarationOrder) {
    const std::string keys = test::read_file(test::source_dir() / "tests" / "client" / "core" / "lstring_keys.txt");
    std::vector<std::string> expected;
    // Splits at newlines and skips empty lines. A last line without a newline would be dropped,
    // which the count below would catch.
    std::size_t start = 0;
    for (std::size_t end; (end = keys.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) expected.emplace_back(keys.substr(start, end - start));
    // Both sizes are asserted before the loop, which indexes the two lists together.
    ASSERT_EQ(LString::Keys.size(), 277u);
    ASSERT_EQ(expected.size(), 277u);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(LString::Keys[i], expected[i]);
    EXPECT_EQ(LString::UI_Notification1, "UI_Notification1");
    EXPECT_EQ(LString::Recharge_Tip, "Recharge_Tip");
}

}  // namespace
}  // namespace GameClient
