#pragma once
// The loading bar of the loading screen, one at a time (instance), made with
// the "UI" root. Whoever loads writes the fraction to show into iProgress (the
// client's start-up 0.3, 0.6, 0.8; the game module its scene load every frame);
// once IsLoaded is set, the bar runs on to full within quickTime seconds and
// then closes the loading overlay. Each value written from outside is logged,
// so a headless run shows the progress.
//
// Each showing starts at 0 with a random loading hint; the first showing after
// the root's creation shows the loading caption of the stored language instead,
// or, when the root was made again by a language switch, the switch caption in
// the new language (that showing covers the menu's restart).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/data/side_data.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/base/loading_view.h"

namespace UI {

class LoadingBar : public engine::Component, public LoadingView {
public:
    static LoadingBar* instance() { return instance_; }

    engine::Handle<engine::ui::Image> ProgressBar;
    engine::Handle<engine::ui::Text> Hint;
    // The fraction shown, 0 to 1; above 1 means finished.
    float iProgress = 0;
    // Seconds the fill needs from 0 to 1 once loading is reported done.
    float quickTime = 0.2f;
    std::optional<std::vector<GameClient::HintData>> hintDatas;
    bool isFirstEnter = true;
    // The root was made by a language switch (taken at creation): the first
    // showing shows the switch caption.
    bool isChangeLang = false;

    void SetProgress(float fraction) override { iProgress = fraction; }
    bool IsLoaded() const override { return isLoaded; }
    void SetIsLoaded(bool loaded) override { isLoaded = loaded; }
    // Whether the bar's object is active.
    bool IsShowing() const override;
    // The fill drawn this frame.
    float Fill() const { return fill_; }

    // The loading caption of a stored language name (any letter case): empty
    // for a language without one, none for a text that names no language.
    static std::optional<std::string> Caption(std::string_view storedLanguage);
    // The language switch's caption, by the same rules.
    static std::optional<std::string> SwitchCaption(std::string_view storedLanguage);
    // Called by the language switch before the root goes: the next bar made
    // takes the switch (once).
    static void LanguageSwitching() { switching_ = true; }

    static void describe(engine::TypeBuilder<LoadingBar>& t) {
        t.field("ProgressBar", &LoadingBar::ProgressBar)
            .field("Hint", &LoadingBar::Hint)
            .field("quickTime", &LoadingBar::quickTime);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;
    void on_destroy() override;

private:
    void SetFill(float fill);
    bool isLoaded = false;
    float fill_ = 0;
    float logged_ = 0;
    static inline LoadingBar* instance_ = nullptr;
    static inline bool switching_ = false;
};

// A loading slider (nothing feeds it): starts at 0, clamps at 1.
class LoadScene : public engine::Component {
public:
    static LoadScene* instance() { return instance_.get(); }
    engine::Handle<engine::ui::Slider> slider;
    void ChangeProgressValue(float dt);
    static void describe(engine::TypeBuilder<LoadScene>& t) { t.field("slider", &LoadScene::slider); }

protected:
    void on_create() override { instance_ = this; }
    void on_start() override;

private:
    static inline engine::Handle<LoadScene> instance_;
};

// The loading screen's picture: the one named "Background_Loading_<map id>"
// for the game module's current map, else the first of Sprites.
class LoadBackground : public engine::Component {
public:
    // Sprite paths ("Atlas_Menu/Background_Loading_1001").
    std::vector<std::string> Sprites;
    engine::Handle<engine::ui::Image> Background;
    int Index = 0;

    static void describe(engine::TypeBuilder<LoadBackground>& t) {
        t.field("Sprites", &LoadBackground::Sprites).field("Background", &LoadBackground::Background);
    }

protected:
    void on_enable() override;
};

// The logo tip: hooks the boot preloader's finish (so it does not log a
// missing handler); the finish itself shows nothing more.
class LogoTip : public engine::Component {
public:
    engine::Handle<engine::ui::Image> logo, whiteBg;
    void LoadFinish() {}
    void StartMenu() {}

    static void describe(engine::TypeBuilder<LogoTip>& t) {
        t.field("logo", &LogoTip::logo).field("whiteBg", &LogoTip::whiteBg);
    }

protected:
    void on_create() override;
    void on_start() override;
};

// The boot flow's own screens: this build shows none of them.
class UpdateUIManager {
public:
    static inline bool isStartMainMenu = false;
    static void ShowRetryTip(const std::string&, const std::function<void()>&) {}
    static void ShowUpdateNotice(const std::string&, const std::function<void()>&, const std::function<void()>&) {}
    static void ShowGameNotice(const std::string&, const std::function<void()>&) {}
    static void ShowExitTip(const std::string&, const std::function<void()>&) {}
    static void ShowLoginMenu() {}
    static void ShowUpdateProgress() {}
    static void ShowMainMenu() {}
    static void SetUpdateProgress(const std::string&, float) {}
    static void SetUpdateProgress(const std::string&) {}
    static void ShowError(const std::string&, const std::string&, const std::function<void()>&, const std::string&,
                          const std::function<void()>&) {}
    static void CheckLoadRoot() {}
    static void StartMainMenu() { isStartMainMenu = true; }
    static bool IsStartMainMenu() { return isStartMainMenu; }
};

// A cache of UI objects by name in front of the resources at loadPath
// (nothing in the game fills it).
class UILoadManager : public engine::Component {
public:
    // What LoadUIAsObject found: the cached object, else the template resource.
    struct Found {
        engine::Object* cached = nullptr;
        std::shared_ptr<engine::Template> resource;
    };

    static inline std::string loadPath;
    static inline std::map<std::string, engine::Handle<engine::Object>> uguiList;
    // The object cached under `name`, else the template resource loadPath +
    // name (not added to the cache); neither when there is none.
    static Found LoadUIAsObject(const std::string& name);
    static void Reset() { uguiList.clear(); }
};

}  // namespace UI
