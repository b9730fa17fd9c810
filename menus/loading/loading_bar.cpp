/*
 * Draws the loading progress that others write, then finishes the bar by itself and closes the
 * overlay. Writers set iProgress and on_update draws it; once isLoaded is set, on_update adds to
 * the value until it passes 1 and then asks LoadRootController to show no loading. The smaller
 * components here set a slider, choose the loading picture, hook the preloader's finish and look
 * up UI objects.
 */
#include "menus/loading/loading_bar.h"

#include <utility>

#include "client/core/client.h"
#include "client/data/map_data.h"
#include "client/game/mod_game.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/system/random.h"
#include "foundation/localization/language.h"
#include "foundation/resources/u_resources.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/boot/ui_preload_manager.h"
#include "services/boot/zud_update.h"
#include "ui/base/ui_info.h"
#include "ui/roots/load_root_controller.h"

namespace UI {

// --- loading bar ---

void LoadingBar::on_create() {
    instance_ = this;
    isFirstEnter = true;
    // Taking the flag also clears it, so a later bar made without a language switch gets the
    // ordinary caption.
    isChangeLang = std::exchange(switching_, false);
    Register();
}

void LoadingBar::on_destroy() {
    // A newer bar may already have taken the pointer, which then stays.
    if (instance_ == this) instance_ = nullptr;
    Withdraw();
}

bool LoadingBar::IsShowing() const { return object().active_in_hierarchy(); }

void LoadingBar::SetFill(float fill) {
    // Kept even without an image, so Fill() still answers in a headless run.
    fill_ = fill;
    if (engine::ui::Image* bar = ProgressBar.get()) bar->set_fill_amount(fill);
}

namespace {

struct Captions {
    const char* zh;
    const char* zht;
    const char* en;
};

// The caption of a stored language name: empty for a language without one,
// none for a text that names no language.
std::optional<std::string> CaptionOf(std::string_view storedLanguage, const Captions& captions) {
    using KorviPlugin::Localization::LanguageEnum;
    const std::optional<LanguageEnum> lang = KorviPlugin::Localization::ParseLanguage(storedLanguage, true);
    // No value and an empty text differ for on_enable: the first keeps the hint and tries again at
    // the next showing, the second blanks the hint and counts as shown.
    if (!lang) return std::nullopt;
    switch (*lang) {
        case LanguageEnum::zh: return captions.zh;
        case LanguageEnum::zht: return captions.zht;
        case LanguageEnum::en: return captions.en;
        default: return std::string();
    }
}

}  // namespace

std::optional<std::string> LoadingBar::Caption(std::string_view storedLanguage) {
    return CaptionOf(storedLanguage, {"游戏加载中...", "遊戲加載中...", "Loading..."});
}

std::optional<std::string> LoadingBar::SwitchCaption(std::string_view storedLanguage) {
    return CaptionOf(storedLanguage, {"切换语言中...", "切換語言中...", "Switching Language..."});
}

void LoadingBar::on_enable() {
    engine::Time& clock = world().time();
    if (clock.time_scale() != 1) clock.set_time_scale(1);
    // Both are set together, so on_update does not log the reset as a value from outside.
    iProgress = logged_ = 0;
    SetFill(0);
    hintDatas = UIInfo::HintDatas;
    engine::ui::Text* hint = Hint.get();
    if (hintDatas && !hintDatas->empty() && hint) {
        const int row = engine::shared_random().range_int(0, static_cast<int>(hintDatas->size()));
        hint->set_text((*hintDatas)[static_cast<std::size_t>(row)].Content);
    }
    if (isFirstEnter) {
        // No stored language yet (only the language switch writes one): the hint stays.
        const std::string stored = KorviPlugin::Security::PlayerPrefsAES::GetString("lang");
        const std::optional<std::string> caption = isChangeLang ? SwitchCaption(stored) : Caption(stored);
        if (caption) {
            if (hint) hint->set_text(*caption);
            isFirstEnter = isChangeLang = false;
        }
    }
}

void LoadingBar::on_disable() {
    iProgress = logged_ = 0;
    SetFill(0);
}

void LoadingBar::on_update() {
    // logged_ holds the value as this method left it last frame, so a difference means someone
    // else wrote iProgress; the steps added below are not logged.
    if (iProgress != logged_) engine::log::info("[UI] Loading " + engine::format_general(iProgress, 7));
    SetFill(iProgress);
    if (isLoaded) {
        if (iProgress <= 1) {
            // With quickTime 0.2 and frames of 0.05 seconds a step is 0.25: from 0.5 the value
            // goes to 0.75, 1 and 1.25, and the frame after that closes the overlay.
            iProgress += time().delta_time() / quickTime;
        } else {
            isLoaded = false;
            if (LoadRootController* root = LoadRootController::instance()) root->ShowLoad(LoadType::None);
        }
    }
    logged_ = iProgress;
}

// --- loading slider ---

void LoadScene::on_start() {
    if (engine::ui::Slider* s = slider.get()) s->set_value(0);
}

void LoadScene::ChangeProgressValue(float dt) {
    if (engine::ui::Slider* s = slider.get()) s->set_value(std::min(dt, 1.0f));
}

// --- loading picture ---

void LoadBackground::on_enable() {
    Index = 0;
    const GameClient::ModGame* game = GameClient::Client::Game();
    if (game && game->MapData) {
        const std::string wanted = "Background_Loading_" + std::to_string(game->MapData->ID);
        for (std::size_t i = 0; i < Sprites.size(); ++i) {
            const std::string& path = Sprites[i];
            const std::size_t slash = path.rfind('/');
            // The name after the last slash has to match whole: for map 1001,
            // "Atlas_Menu/Background_Loading_1001" matches and a name ending in 10012 does not.
            if ((slash == std::string::npos ? path : path.substr(slash + 1)) == wanted) {
                Index = static_cast<int>(i);
                break;
            }
        }
    }
    engine::ui::Image* background = Background.get();
    if (background && !Sprites.empty()) background->set_sprite_path(Sprites[static_cast<std::size_t>(Index)]);
}

// --- logo tip ---

void LogoTip::on_create() {
    if (engine::ui::Image* l = logo.get()) l->set_enabled(true);
    if (engine::ui::Image* w = whiteBg.get()) w->set_enabled(true);
}

void LogoTip::on_start() {
    if (UIPreLoadManager* preload = Update::ZudUpdate::PreloadManager())
        preload->onFinish = [h = engine::Handle<LogoTip>(this)] {
            // The tip may be gone by the time the preloader finishes; the handle then gives null.
            if (LogoTip* self = h.get()) self->LoadFinish();
        };
}

// --- UI object cache ---

UILoadManager::Found UILoadManager::LoadUIAsObject(const std::string& name) {
    // An entry whose object has been destroyed gives null and falls through to the resource; this
    // lookup leaves the dead entry in the map.
    const auto it = uguiList.find(name);
    if (it != uguiList.end())
        if (engine::Object* cached = it->second.get()) return {cached, nullptr};
    return {nullptr, KorviPlugin::Update::UResources::Load<engine::Template>(loadPath + name)};
}

}  // namespace UI
