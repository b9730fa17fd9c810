/*
 * Runs the main menu: shows the panel named by CurrentType, starts an adventure or survival run
 * from it, and restarts the menu when the player picks another language. UpdateBoardInfo turns
 * CurrentType into visible panels and StartGame turns it into the kind of run, so a change of it
 * needs an UpdateBoardInfo call to show. Callbacks hold a handle to the board and do nothing once
 * it is gone. A watched video just sets a flag, which on_update turns into diamonds.
 */
#include "menus/main/main_board.h"

#include <memory>

#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_level.h"
#include "client/data/mod_survival.h"
#include "client/game/level_info.h"
#include "client/game/mod_game.h"
#include "client/game/survival_info.h"
#include "client/player/player_info.h"
#include "client/player/save_point.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/localization/localized_util.h"
#include "foundation/security/player_prefs_aes.h"
#include "level/story/back_to_game.h"
#include "menus/loading/loading_bar.h"
#include "menus/main/map_panels.h"
#include "menus/main/settings_widgets.h"
#include "menus/main/top_board.h"
#include "services/ads/mod_ads.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/config/mod_config.h"
#include "services/spree/mod_spree.h"
#include "ui/base/ui_info.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

using KorviPlugin::Localization::LanguageEnum;

void ButtonSound() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_CommonButton);
}

}  // namespace

void MainBoard::describe(engine::TypeBuilder<MainBoard>& t) {
    t.field("Adventure", &MainBoard::Adventure)
        .field("Setting", &MainBoard::Setting)
        .field("Survival", &MainBoard::Survival)
        .field("rateObj", &MainBoard::rateObj)
        .field("toggleGroup", &MainBoard::toggleGroup)
        .field("zh", &MainBoard::zh)
        .field("zht", &MainBoard::zht)
        .field("en", &MainBoard::en)
        .field("goCDK", &MainBoard::goCDK)
        .field("txtVideoColdTime", &MainBoard::txtVideoColdTime)
        .field("videoButton", &MainBoard::videoButton);
}

engine::Event<void()>& MainBoard::OnLanguageSwitch() {
    // One event for the whole program, independent of any board, so listeners stay subscribed
    // while a language switch tears the menu down and loads it again.
    static engine::Event<void()> event;
    return event;
}

void MainBoard::on_create() {
    instance_ = this;
    CurrentType = MainButtonType::adventure;
    // A language toggle switched on by the player restarts the menu in it.
    for (const engine::Handle<engine::ui::Toggle>& toggle : {zh, zht, en})
        if (engine::ui::Toggle* t = toggle.get())
            bindings_.push_back(t->on_value_changed.subscribe([h = engine::Handle<MainBoard>(this)](bool on) {
                // The toggle that loses its selection reports off; ignoring that keeps one pick
                // from restarting the menu twice.
                if (MainBoard* self = h.get(); self && on) self->BtnChangeLang();
            }));
    if (engine::ui::Button* video = videoButton.get())
        bindings_.push_back(video->on_click.subscribe([h = engine::Handle<MainBoard>(this)] {
            if (MainBoard* self = h.get()) self->WatchVideo();
        }));
}

void MainBoard::on_destroy() {
    if (instance_.get() == this) instance_ = nullptr;
    configChange_ = {};
}

void MainBoard::on_enable() {
    engine::log::info("[UI] Main menu shown");
    // ClientScreens::MainMenuEntered clears isEnterGame; while it is set, the spree module is not
    // told that the main menu is showing.
    if (!isEnterGame)
        if (GameClient::ModSpree* spree = GameClient::Client::Spree())
            spree->OnArriveShowPoint(GameClient::ShowPoint::MainMenu);
    if (AudioController* audio = AudioController::Instance()) audio->SetBKMusic(MenuType::Main);
    UpdateBoardInfo();
    UpdateRedeemShow();
    // UpdateRedeemShow has just run for the present settings; this catches changes that arrive
    // while the board is shown. Assigning replaces an earlier subscription, and on_disable drops
    // it.
    if (GameClient::ModConfig* config = GameClient::Client::Config())
        configChange_ = config->OnChange.subscribe([h = engine::Handle<MainBoard>(this)] {
            if (MainBoard* self = h.get()) self->UpdateRedeemShow();
        });
    if (engine::ui::Text* caption = txtVideoColdTime.get())
        caption->set_text(LocalizedUtil::t("UI_MainBoard_Background_Background_WatchVideo_Text"));
}

void MainBoard::on_disable() {
    // The next showing opens on the adventure panel, whatever was selected before.
    CurrentType = MainButtonType::adventure;
    configChange_ = {};
    // A board on its way out (or a world closing) leaves its parts alone.
    if (is_destroying() || object().is_destroying()) return;
    UpdateBoardInfo();
}

void MainBoard::on_update() {
    if (engine::Object* rate = rateObj.get()) {
        const bool shown = GameClient::Client::Ins && GameClient::Client::Ins->isDisplayRate;
        if (rate->active_self() != shown) rate->set_active(shown);
    }
    if (videoWatched_) {
        videoWatched_ = false;
        GameClient::ModAds* ads = GameClient::Client::Ads();
        GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (ads && player) {
            player->GetDiamond(ads->WatchVideoReward);
            if (TopBoard* top = TopBoard::instance()) top->UpdateInfo();
        }
    }
}

// CurrentType decides the run; with setting or shop none starts. Both kinds store their record in
// MapInfo, call its StartGame and then enter the game scene. A missing map, stage or save ends the
// method before MapInfo changes.
void MainBoard::StartGame() {
    if (GameClient::TomorrowRefresh* refresh = GameClient::TomorrowRefresh::Ins()) refresh->RefreshEveryGame();
    GameClient::ModGame* game = GameClient::Client::Game();
    MainUIController* ui = MainUIController::Instance();
    if (CurrentType == MainButtonType::survive) {
        GameClient::ModSurvival* survival = GameClient::Client::Survival();
        if (!game || !survival || !UIInfo::SurviveMapdata) {
            engine::log::error("[UI] No survival map to start");
            return;
        }
        // The blackboard holds the row as const and the game module does not, hence the cast; the
        // same row is shared, not copied. LoadBackground reads its ID to choose the loading
        // picture.
        game->MapData = const_cast<GameClient::MapData*>(UIInfo::SurviveMapdata);
        GameClient::SurvivalData* row = (*survival)[GameClient::FirstSurvivalStage(game->MapData->ID)];
        if (!row) {
            engine::log::error("[UI] The survival table has no stage for map " + std::to_string(game->MapData->ID));
            return;
        }
        // Survival starts from a new record at the map's first stage, while adventure below goes
        // on with the record that ModLevel returns.
        game->MapInfo = std::make_shared<GameClient::SurvivalInfo>(*row);
        game->MapInfo->StartGame();
        if (ui) ui->EnterGameScene();
    } else if (CurrentType == MainButtonType::adventure) {
        // Past this check ui is not null, which the EnterGameScene call at the end of this branch
        // relies on.
        if (!ui || ui->CurrentMenuType() != MenuType::Main) {
            if (ui) ui->Show(TipType::Notice, LocalizedUtil::t("UI_MAINBOARD_STARTGAME"));
            return;
        }
        ButtonSound();
        GameClient::ModLevel* levels = GameClient::Client::Level();
        std::shared_ptr<GameClient::LevelInfo> savePoint = levels ? levels->GetSavePoint() : nullptr;
        if (!game || !savePoint) {
            engine::log::error("[UI] No saved level to start");
            return;
        }
        GameClient::PlayerInfo* player = GameClient::Client::Player();
        // A new player sees the intro first; its end starts level 7001. A save
        // beyond the first level plays on whatever its flag says.
        const GameClient::SavePoint* point = player ? player->SavePoint.get() : nullptr;
        // StartIntro comes last because it acts: it is called when the flag is set and the save is
        // at 7001, and a false result falls through to the normal start. With the flag set and the
        // save at 7002, the level starts directly.
        if (player && player->PlayFirstTime && point && point->CurrentLevel && point->CurrentLevel->ID == 7001 &&
            Games::BackToGame::StartIntro(world())) {
            player->HP = 1.0f;
            return;
        }
        game->MapInfo = savePoint;
        game->MapInfo->StartGame();
        ui->EnterGameScene();
        if (player) player->HP = 1.0f;
    }
}

// Null for shop, which has no panel here, and for a panel that is not set; HidePanel and ShowPanel
// then do nothing.
engine::Object* MainBoard::Panel(MainButtonType type) const {
    engine::Component* panel = nullptr;
    switch (type) {
        case MainButtonType::adventure: panel = Adventure.get(); break;
        case MainButtonType::survive: panel = Survival.get(); break;
        case MainButtonType::setting: panel = Setting.get(); break;
        case MainButtonType::shop: break;
    }
    return panel ? &panel->object() : nullptr;
}

void MainBoard::HidePanel(MainButtonType type) {
    engine::Object* panel = Panel(type);
    // An inactive panel is left alone, so a refresh does not start the closing animation of a
    // panel already hidden.
    if (!panel || !panel->active_self()) return;
    if (auto* animation = panel->get_component<BoardAnimation>()) animation->EndAnimation();
    else panel->set_active(false);
}

void MainBoard::ShowPanel(MainButtonType type, bool show) {
    if (engine::Object* panel = Panel(type)) panel->set_active(show);
}

// Brings the panels in line with CurrentType and the toggles in line with the current language.
// Shop leaves the panels as they are, yet the toggles are still refreshed.
void MainBoard::UpdateBoardInfo() {
    switch (CurrentType) {
        case MainButtonType::setting:
            ShowPanel(MainButtonType::setting, true);
            HidePanel(MainButtonType::adventure);
            HidePanel(MainButtonType::survive);
            break;
        case MainButtonType::survive:
            HidePanel(MainButtonType::adventure);
            HidePanel(MainButtonType::setting);
            ShowPanel(MainButtonType::survive, true);
            // Switches the adventure panel off at once, even when HidePanel has just begun its
            // animation; the setting case has no such line and leaves the closing to HidePanel.
            ShowPanel(MainButtonType::adventure, false);
            break;
        case MainButtonType::adventure:
            HidePanel(MainButtonType::setting);
            HidePanel(MainButtonType::survive);
            ShowPanel(MainButtonType::adventure, true);
            ShowPanel(MainButtonType::survive, false);
            break;
        case MainButtonType::shop: break;
    }
    const LanguageEnum lang = KorviPlugin::Localization::Localization::Language();
    engine::ui::Toggle* toggles[] = {zh.get(), zht.get(), en.get()};
    // Set without notifying: a reported on would reach BtnChangeLang and restart the menu whenever
    // the board refreshes. All three go off first, so a language without a toggle here leaves none
    // selected.
    for (engine::ui::Toggle* toggle : toggles)
        if (toggle) toggle->set_is_on_without_notify(false);
    engine::ui::Toggle* current = lang == LanguageEnum::zh    ? zh.get()
                                  : lang == LanguageEnum::zht ? zht.get()
                                  : lang == LanguageEnum::en  ? en.get()
                                                              : nullptr;
    if (current) current->set_is_on_without_notify(true);
}

void MainBoard::UpdateRedeemShow() {
    engine::Object* cdk = goCDK.get();
    if (!cdk) return;
    const GameClient::ModConfig* config = GameClient::Client::Config();
    cdk->set_active(config && config->SupportCDKey);
}

void MainBoard::SelectLeft() {
    if (UI::Survival* survival = Survival.get()) survival->GotoLeft();
}

void MainBoard::SelectRight() {
    if (UI::Survival* survival = Survival.get()) survival->GotoRight();
}

void MainBoard::BtnChangeLang() {
    if (engine::ui::ToggleGroup* group = toggleGroup.get()) {
        const std::vector<engine::ui::Toggle*> on = group->active_toggles();
        // The toggle object's name is itself the stored language, which LoadingBar later parses
        // for its caption, so renaming those objects changes what is saved.
        if (!on.empty()) KorviPlugin::Security::PlayerPrefsAES::SetString("lang", on.front()->object().name());
    }
    engine::log::info("[UI] Language switch: the menu starts again");
    // Has to come before the new bar is created, since the bar takes the flag in on_create.
    LoadingBar::LanguageSwitching();
    // Taken before the roots go: from here on the code uses w and static calls, not the board's
    // own members.
    engine::World& w = world();
    for (const char* root : {"UI", "Update", "Client"})
        if (engine::Object* o = w.find(root)) o->destroy();
    OnLanguageSwitch().invoke();
    LocalizedDict::UnLoad();
    GameClient::Client::Inited = false;
    w.scenes().load("MenuScene");
}

void MainBoard::WatchVideo() {
    GameClient::ModAds* ads = GameClient::Client::Ads();
    if (!ads) return;
    ads->ShowVideoAds([h = engine::Handle<MainBoard>(this)] {
        if (MainBoard* self = h.get()) self->videoWatched_ = true;
    });
}

}  // namespace UI
