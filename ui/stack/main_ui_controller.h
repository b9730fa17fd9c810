#pragma once
// The screen stack. Every screen is opened and closed here: each entry names a
// menu and the dialogs open over it; showing pushes an entry, going back pops
// one, and exactly what differs between the old and the new top is switched,
// through the menu and dialog roots. Tips and loading overlays go to their
// roots. It also carries the interface into a level scene and back out of it
// (through the transit scene "EmptyScene").
//
// Lives on the persistent "UI" root; the stack starts empty and, once the
// client's start-up has shown the main menu, never becomes empty again.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/base/main_ui_type.h"

namespace engine {
class Scene;
}

namespace UI {

class MainUIController : public engine::Component {
public:
    // The recorded instance; else the first one in the scene (recorded and logged).
    static MainUIController* Instance();

    // The camera of the interface: orthographic in levels, perspective in the menus.
    engine::Handle<engine::Camera> UICamera;

    MenuType CurrentMenuType() const;
    DialogType CurrentDialogType() const;

    void Show(MenuType menu);
    void Show(DialogType dialog);
    void Show(LoadType load);
    // Stores the text for the notice, then shows the tip type.
    void Show(TipType tip, const std::string& text);
    void ShowBlackScreen(float seconds);
    void ShowWaiting();
    void CloseWaiting();
    void CloseLoad();

    // Back one entry; with fewer than two entries shows the main menu.
    void MenuBackButton();
    // MenuBackButton when a dialog is on top; otherwise nothing.
    void CloseDialogButton();
    // Back to the first entry (below the top) that matches a target.
    void UIBackTo(const MainUIType& target);
    void UIBackTo(const std::vector<MainUIType>& targets);

    // The HUD and dialogs cleared, the in-level menu shown.
    void EnterGameScene();
    // Leaves a level for the map menu through the transit scene; `open` is
    // shown after the way back. A second call while one runs is ignored.
    void ExitGame(UIBackType type, const MainUIType* open = nullptr);
    bool IsExiting() const { return exiting_; }
    // Loads the scene of that name asynchronously.
    void LoadSceneAsync(SceneName scene);
    // Lets the loading bar finish (it then closes itself). Ignored while the bar
    // is already finishing.
    void StartGame();

    const std::vector<MainUIType>& Stack() const { return MainUIStack; }

    static void describe(engine::TypeBuilder<MainUIController>& t) { t.field("UICamera", &MainUIController::UICamera); }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    void SetUIActive(const MainUIType& entry, bool isActive, bool isChangeMenu);
    void BackTo(const std::vector<MainUIType>& targets);
    void OnSceneLoaded(engine::Scene& scene);
    void SetCameraOrthographic(bool orthographic);

    std::vector<MainUIType> MainUIStack;
    std::shared_ptr<engine::AsyncOperation> sceneLoad_;
    std::uint64_t loadedListener_ = 0;
    bool listening_ = false;
    bool exiting_ = false;
    static inline engine::Handle<MainUIController> instance;
};

// Static forwarders to the controller; each logs "****** UIRoot is null ******"
// and does nothing without one.
class UIManager {
public:
    static bool IsMainUI();
    static void Show(MenuType menu);
    static void Show(DialogType dialog);
    static void Show(LoadType load);
    // With an empty text.
    static void Show(TipType tip);
};

}  // namespace UI
