// The loading screen: the bar's quick finish after a level load, its close at
// the end of the start-up, the caption of the stored language on the first
// showing, and the picture of the current map.
#include <gtest/gtest.h>

#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/data/mod_hint.h"
#include "client/game/mod_game.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/security/player_prefs_aes.h"
#include "menus/loading/loading_bar.h"
#include "menus/main/client_screens.h"
#include "tests/client/support/client_fixture.h"
#include "ui/base/ui_info.h"
#include "ui/roots/load_root_controller.h"

namespace {

using KorviPlugin::Security::PlayerPrefsAES;
using UI::LoadingBar;
using UI::LoadType;

class Loading : public ::testing::Test {
protected:
    void SetUp() override {
        client.Load();
        engine::World& w = client.world();
        root = &w.create_object("LoadRoot").add_component<UI::LoadRootController>();
        engine::Object& o = w.create_object("LoadingBar", &root->transform());
        o.set_active(false);
        fill = &w.create_object("Fill", &o.transform()).add_component<engine::ui::Image>();
        hint = &w.create_object("Hint", &o.transform()).add_component<engine::ui::Text>();
        bar = &o.add_component<LoadingBar>();
        bar->ProgressBar = fill;
        bar->Hint = hint;
        root->Loads = {{LoadType::Loading, {&o}}};
        std::vector<GameClient::HintData> hints;
        for (const GameClient::HintData* row : GameClient::Client::Hint()->GetAlllHintDatas()) hints.push_back(*row);
        UI::UIInfo::HintDatas = hints;  // "first", "second"
    }
    void TearDown() override { UI::UIInfo::HintDatas.reset(); }
    void Step() { client.world().step(1.0f / 60); }
    // Another bar (as a new root would make), hidden, with its hint text.
    std::pair<LoadingBar&, engine::ui::Text&> MakeBar() {
        engine::World& w = client.world();
        engine::Object& o = w.create_object("LoadingBar", &root->transform());
        o.set_active(false);
        auto& text = w.create_object("Hint", &o.transform()).add_component<engine::ui::Text>();
        auto& made = o.add_component<LoadingBar>();
        made.Hint = &text;
        return {made, text};
    }
    bool Shown() const { return bar->object().active_in_hierarchy(); }

    test::ClientFixture client;
    UI::LoadRootController* root = nullptr;
    LoadingBar* bar = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* hint = nullptr;
};

TEST_F(Loading, ALevelLoadIsFollowedAndClosesWithinTwoFramesOfItsEnd) {
    root->ShowLoad(LoadType::Loading);
    ASSERT_TRUE(Shown());
    // The game module writes its displayed progress every frame.
    for (float p : {0.1f, 0.4f, 0.9f, 1.0f}) {
        bar->iProgress = p;
        Step();
        EXPECT_FLOAT_EQ(fill->fill_amount(), p);
    }
    bar->SetIsLoaded(true);  // the scene was activated
    bar->iProgress = 1.0f;   // the module's last write
    Step();
    int frames = 0;
    while (Shown() && frames < 10) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(bar->IsLoaded());
}

TEST_F(Loading, TheStartUpsEndClosesTheScreenAtOnce) {
    root->ShowLoad(LoadType::Loading);
    bar->iProgress = 0.8f;
    Step();
    UI::ClientScreens screens;
    screens.ShowMainMenu();  // sets loaded, then closes the load screens
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(bar->IsLoaded());
    // The next load still shows its own progress: the module's writes win.
    root->ShowLoad(LoadType::Loading);
    EXPECT_FLOAT_EQ(fill->fill_amount(), 0.0f);
    bar->iProgress = 0.3f;
    Step();
    EXPECT_FLOAT_EQ(fill->fill_amount(), 0.3f);
    EXPECT_TRUE(Shown());
}

TEST_F(Loading, CaptionsOfTheStoredLanguage) {
    struct Case {
        const char* stored;
        std::optional<std::string> caption;
    };
    for (const Case& c : {Case{"zh", "游戏加载中..."}, Case{"ZHT", "遊戲加載中..."}, Case{"en", "Loading..."},
                          Case{"unkonwn", ""}, Case{"klingon", std::nullopt}, Case{"", std::nullopt}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LoadingBar::Caption(c.stored), c.caption);
    }
}

TEST_F(Loading, CaptionsOfTheLanguageSwitch) {
    struct Case {
        const char* stored;
        std::optional<std::string> caption;
    };
    for (const Case& c : {Case{"zh", "切换语言中..."}, Case{"zht", "切換語言中..."}, Case{"EN", "Switching Language..."},
                          Case{"unkonwn", ""}, Case{"klingon", std::nullopt}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LoadingBar::SwitchCaption(c.stored), c.caption);
    }
}

TEST_F(Loading, TheFirstShowingWithAStoredLanguageShowsItsCaption) {
    PlayerPrefsAES::SetString("lang", "zh");
    root->ShowLoad(LoadType::Loading);
    EXPECT_EQ(hint->text(), "游戏加载中...");
    EXPECT_FALSE(bar->isFirstEnter);
    root->ShowLoad(LoadType::None);
    root->ShowLoad(LoadType::Loading);
    EXPECT_TRUE(hint->text() == "first" || hint->text() == "second") << hint->text();
}

// The bar made again by a switch covers the menu's restart with the switch
// caption of the new language; later showings (and a later bar) are as usual.
TEST_F(Loading, TheFirstShowingAfterALanguageSwitchShowsTheNewLanguagesSwitchCaption) {
    PlayerPrefsAES::SetString("lang", "zht");
    LoadingBar::LanguageSwitching();
    auto [next, text] = MakeBar();
    engine::Object& o = next.object();
    EXPECT_TRUE(next.isChangeLang);
    o.set_active(true);
    EXPECT_EQ(text.text(), "切換語言中...");
    EXPECT_FALSE(next.isChangeLang);
    EXPECT_FALSE(next.isFirstEnter);
    o.set_active(false);
    o.set_active(true);
    EXPECT_TRUE(text.text() == "first" || text.text() == "second") << text.text();

    // The switch is taken once: a bar made afterwards shows the loading caption.
    auto [laterBar, laterText] = MakeBar();
    EXPECT_FALSE(laterBar.isChangeLang);
    laterBar.object().set_active(true);
    EXPECT_EQ(laterText.text(), "遊戲加載中...");
}

TEST_F(Loading, WithoutAStoredLanguageOnlyTheHintShows) {
    root->ShowLoad(LoadType::Loading);
    EXPECT_TRUE(hint->text() == "first" || hint->text() == "second") << hint->text();
    EXPECT_TRUE(bar->isFirstEnter);
}

TEST_F(Loading, TheBackgroundShowsThePictureOfTheCurrentMapOrTheFirst) {
    engine::Object& o = client.world().create_object("Background");
    o.set_active(false);
    auto& picture = o.add_component<engine::ui::Image>();
    auto& background = o.add_component<UI::LoadBackground>();
    background.Background = &picture;
    // Map 1001 has no picture of its own here.
    background.Sprites = {"Atlas_Menu/Background_Loading_1003", "Atlas_Menu/Background_Loading_1002"};
    GameClient::ModGame& game = *GameClient::Client::Game();
    game.MapData = (*GameClient::Client::Map())[1002];
    o.set_active(true);
    EXPECT_EQ(background.Index, 1);
    o.set_active(false);
    game.MapData = (*GameClient::Client::Map())[1001];
    o.set_active(true);
    EXPECT_EQ(background.Index, 0);
    game.MapData = nullptr;
}

}  // namespace
