/*
 * Keeps the stack of screens and turns each change of its top into switches on the menu and dialog
 * roots. Showing copies or replaces the top in a new entry, and going back pops entries, switches
 * off what the new top lacks and then switches the new top on. Leaving a level runs in delayed
 * steps guarded by a flag, and a scene listener adjusts the loading overlays when certain scenes
 * arrive. The roots are looked up at each use and skipped when absent, so the stack changes even
 * where nothing can be drawn.
 */
#include "ui/stack/main_ui_controller.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/base/loading_view.h"
#include "ui/base/ui_info.h"
#include "ui/roots/dialog_root_controller.h"
#include "ui/roots/help_root_controller.h"
#include "ui/roots/hud_root.h"
#include "ui/roots/load_root_controller.h"
#include "ui/roots/menu_root_controller.h"
#include "ui/roots/tip_root_controller.h"

namespace UI {
namespace {

constexpr float kExitDelaySeconds = 0.1f;  // the loading overlay is drawn before the way back starts

}  // namespace

// Finds the controller even before its on_create has run. The search result is recorded, so later
// calls return at once and the log line appears just when a search was needed. Returns null
// without a world or without a controller in it.
MainUIController* MainUIController::Instance() {
    if (MainUIController* recorded = instance.get()) return recorded;
    engine::World* world = engine::World::current();
    if (!world) return nullptr;
    MainUIController* found = world->find_component<MainUIController>();
    if (found) {
        instance = found;
        engine::log::error("*****instance=" + found->object().name() + "*****");
    }
    return found;
}

void MainUIController::on_create() {
    instance = this;
    // The listener captures a handle instead of the bare pointer, so a call that comes after this
    // object is gone finds null and does nothing.
    loadedListener_ = world().scenes().add_loaded_listener(
        [h = engine::Handle<MainUIController>(this)](engine::Scene& s) {
            if (MainUIController* self = h.get()) self->OnSceneLoaded(s);
        });
    listening_ = true;
}

void MainUIController::on_destroy() {
    // A newer controller may already have recorded itself; the test keeps the old one from
    // clearing that record.
    if (instance.get() == this) instance = nullptr;
    if (listening_) world().scenes().remove_loaded_listener(loadedListener_);
    listening_ = false;
    // A new root (after a language switch) comes with a new client and new tables.
    UIInfo::ForgetRows();
}

MenuType MainUIController::CurrentMenuType() const {
    return MainUIStack.empty() ? MenuType::None : MainUIStack.back().menu;
}

DialogType MainUIController::CurrentDialogType() const {
    return MainUIStack.empty() ? DialogType::None : MainUIStack.back().dialog();
}

void MainUIController::Show(MenuType menu) {
    // A copy, not a reference: emplace_back below may move the entries, and the old menu is still
    // needed afterwards to switch it off.
    const MainUIType top = MainUIStack.empty() ? MainUIType{} : MainUIStack.back();
    if (top.menu == menu) return;
    engine::log::info("[UI] Show menu " + std::string(ToString(menu)));
    MainUIStack.emplace_back(menu);
    if (MenuRootController* root = MenuRootController::instance()) {
        if (top.menu != MenuType::None) root->SetMenuActive(top.menu, false);
        root->SetMenuActive(menu, true);
    }
}

void MainUIController::Show(DialogType dialog) {
    // The new entry starts as a copy of the top, so it keeps the menu underneath and one step back
    // restores the previous state. With Map on top, showing a dialog gives Map, then Map with the
    // dialog; the menu itself is not switched.
    MainUIType top = MainUIStack.empty() ? MainUIType{} : MainUIStack.back();
    if (top.dialog() == dialog) return;
    engine::log::info("[UI] Show dialog " + std::string(ToString(dialog)));
    top.set_dialog(dialog);
    MainUIStack.push_back(top);
    if (DialogRootController* root = DialogRootController::instance()) root->SetDialogActive(top.dialogList, true);
}

void MainUIController::Show(LoadType load) {
    if (LoadRootController* root = LoadRootController::instance()) root->ShowLoad(load);
}

void MainUIController::Show(TipType tip, const std::string& text) {
    UIInfo::TipDialogTxt = text;
    if (TipRootController* root = TipRootController::instance()) root->ShowTip(tip);
}

void MainUIController::ShowBlackScreen(float seconds) {
    UIInfo::BlackScreenShowTime = seconds;
    Show(LoadType::BlackScreen);
}

void MainUIController::ShowWaiting() {
    if (TipRootController* root = TipRootController::instance()) root->ShowTip(TipType::Waiting);
}

void MainUIController::CloseWaiting() {
    if (TipRootController* root = TipRootController::instance()) root->CloseTip(TipType::Waiting);
}

void MainUIController::CloseLoad() {
    if (LoadRootController* root = LoadRootController::instance()) root->CloseAllLoad();
}

// Switches the parts an entry names. With isChangeMenu false the menu stays as it is and just the
// dialogs follow isActive.
void MainUIController::SetUIActive(const MainUIType& entry, bool isActive, bool isChangeMenu) {
    if (entry.menu != MenuType::None && isChangeMenu)
        if (MenuRootController* root = MenuRootController::instance()) root->SetMenuActive(entry.menu, isActive);
    if (entry.dialog() != DialogType::None)
        if (DialogRootController* root = DialogRootController::instance())
            root->SetDialogActive(entry.dialogList, isActive);
}

void MainUIController::MenuBackButton() {
    // The last entry is never popped. On an empty stack this pushes Main; with Main alone on the
    // stack, Show finds it on top already and does nothing.
    if (MainUIStack.size() < 2) {
        Show(MenuType::Main);
        return;
    }
    const MainUIType popped = MainUIStack.back();
    MainUIStack.pop_back();
    // Taken from the popped entry against the new top, so a menu shared by both is not switched
    // off when just a dialog closes.
    const MainUIType diff = popped.ReturnDifferent(MainUIStack.back());
    SetUIActive(diff, false, diff.menu != MenuType::None);
    SetUIActive(MainUIStack.back(), true, true);
}

void MainUIController::CloseDialogButton() {
    if (CurrentDialogType() != DialogType::None) MenuBackButton();
}

void MainUIController::UIBackTo(const MainUIType& target) { BackTo({target}); }

void MainUIController::UIBackTo(const std::vector<MainUIType>& targets) { BackTo(targets); }

// Pops until a target is on top, then switches the screen once, from the starting top to the final
// one. Entries passed on the way are not shown. With Main, Map, Game and Game with a dialog on the
// stack, going back to Map pops two entries and leaves Main and Map.
void MainUIController::BackTo(const std::vector<MainUIType>& targets) {
    const MainUIType kept = MainUIStack.empty() ? MainUIType{} : MainUIStack.back();
    auto matches = [&](const MainUIType& top) {
        for (const MainUIType& target : targets) {
            // A target without dialogs needs the same menu with no dialog over it. A target with
            // dialogs is compared by its dialog alone, whatever menu lies beneath.
            if (target.dialogList.empty() ? target.menu == top.menu && top.dialog() == DialogType::None
                                          : target.dialog() == top.dialog())
                return true;
        }
        return false;
    };
    // Popping comes before the test, so the current top is not a candidate even if it matches.
    // Without a match the loop ends at the bottom entry, whichever menu that is.
    while (MainUIStack.size() >= 2) {
        MainUIStack.pop_back();
        if (matches(MainUIStack.back())) break;
    }
    if (MainUIStack.empty()) MainUIStack.emplace_back(MenuType::Main);
    const MainUIType diff = kept.ReturnDifferent(MainUIStack.back());
    SetUIActive(diff, false, diff.menu != MenuType::None);
    SetUIActive(MainUIStack.back(), true, true);
}

void MainUIController::SetCameraOrthographic(bool orthographic) {
    if (engine::Camera* camera = UICamera.get()) camera->set_orthographic(orthographic);
}

void MainUIController::EnterGameScene() {
    if (HUDRoot* hud = HUDRoot::Ins()) hud->ClearHUD();
    SetCameraOrthographic(true);
    LoadRootController* load = LoadRootController::instance();
    if (load) load->CloseAllLoad();
    // This clears the dialog root and leaves the stack alone; the Game entry is pushed at the end,
    // over what was there.
    if (DialogRootController* dialogs = DialogRootController::instance()) dialogs->ClearDialog();
    if (load) load->ShowLoad(LoadType::Loading);
    Show(MenuType::Game);
}

void MainUIController::ExitGame(UIBackType type, const MainUIType* open) {
    (void)type;  // every way out goes the same way
    if (exiting_) {
        engine::log::warning("[UI] ExitGame while leaving a level: ignored");
        return;
    }
    // Stays set until the innermost callback below, so a second call cannot queue another way back
    // in between.
    exiting_ = true;
    Show(LoadType::Loading);
    if (BackgroundRoot* background = BackgroundRoot::instance()) background->object().set_active(true);
    SetCameraOrthographic(false);
    // The caller's entry is copied because the callbacks run after this function has returned,
    // when the pointer may no longer be valid.
    std::optional<MainUIType> next;
    if (open) next = *open;
    // The stack goes back to Map first and the requested screen is pushed in a later callback, so
    // it ends up above Map. The flag is cleared there without waiting for the scene load to
    // finish.
    call_later(kExitDelaySeconds, [this, next] {
        UIBackTo(MainUIType(MenuType::Map));
        LoadSceneAsync(SceneName::EmptyScene);
        call_later(0, [this, next] {
            exiting_ = false;
            if (!next) return;
            // The menu goes first, because the dialog's entry is copied from the top and so lies
            // over this menu.
            if (next->menu != MenuType::None) Show(next->menu);
            if (next->dialog() != DialogType::None) Show(next->dialog());
        });
    });
}

void MainUIController::LoadSceneAsync(SceneName scene) { sceneLoad_ = world().scenes().load_async(ToString(scene)); }

void MainUIController::StartGame() {
    LoadingView* bar = LoadingView::Current();
    if (!bar) return;
    if (bar->IsLoaded()) return;  // already running on to full
    bar->SetIsLoaded(true);
}

// Arriving in the transit scene hides the overlay that ExitGame put up. One other scene, matched
// by a literal name, gets the black mask instead; all other scenes leave the overlays alone.
void MainUIController::OnSceneLoaded(engine::Scene& scene) {
    if (scene.name() == ToString(SceneName::EmptyScene)) {
        if (LoadRootController* load = LoadRootController::instance()) load->ShowLoad(LoadType::None);
    } else if (scene.name() == "2015.12.17") {
        if (LoadRootController* load = LoadRootController::instance()) load->SetLoadActive(LoadType::BlackMask, true);
    }
}

bool UIManager::IsMainUI() {
    if (MainUIController::Instance()) return true;
    engine::log::error("****** UIRoot is null ******");
    return false;
}

void UIManager::Show(MenuType menu) {
    if (IsMainUI()) MainUIController::Instance()->Show(menu);
}

void UIManager::Show(DialogType dialog) {
    if (IsMainUI()) MainUIController::Instance()->Show(dialog);
}

void UIManager::Show(LoadType load) {
    if (IsMainUI()) MainUIController::Instance()->Show(load);
}

void UIManager::Show(TipType tip) {
    // The empty text replaces whatever an earlier tip left in UIInfo::TipDialogTxt.
    if (IsMainUI()) MainUIController::Instance()->Show(tip, "");
}

}  // namespace UI
