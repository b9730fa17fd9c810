#pragma once
// The developer console: a set of windows drawn with the engine's immediate-mode
// GUI over the game, scaled from a design resolution to the screen, over a dark
// backdrop. One ClientGUI exists; it keeps its object across scene loads.
//
// Console units: the design area is DesignResolution units; the screen fits
// its height (FixedHeight) or width (FixedWidth) to the design area and
// centres it along the other axis. A console point p lands on the screen pixel
// s * (p - OriginPos), y down from the top.
#include <map>
#include <utility>
#include <vector>

#include "client/console/gui_window.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class DebugGui;
}

namespace GameClient {

enum class ScreenFixMode { FixedWidth = 0, FixedHeight = 1 };

class ClientGUI : public engine::Component {
public:
    // The console is drawn.
    bool ShowGUI = true;
    // Opacity of the black backdrop; none at 0 or less.
    float BlackAlpha = 0.7f;
    ScreenFixMode ScreenMode = ScreenFixMode::FixedHeight;
    // The design area in console units.
    engine::Vector2 DesignResolution{800, 600};

    // The console host; null before the first one is created.
    static inline ClientGUI* Ins = nullptr;

    // Console coordinates of the screen's top-left corner and centre, and the
    // screen's size in console units (as of the last fit).
    engine::Vector2 OriginPos() const { return originPos_; }
    engine::Vector2 CenterPos() const { return originPos_ + visibleSize_ * 0.5f; }
    engine::Vector2 VisibleSize() const { return visibleSize_; }
    // Console units to screen pixels.
    const engine::Matrix4x4& Matrix() const { return mat; }
    // Screen pixels per console unit.
    float Scale() const { return scale_; }

    // Opens the object's window (modal when `isModel`); false, with an error
    // logged, when the object offers no window or no WinFunc.
    bool ShowWindow(const GUIObject& module, bool isModel);
    template <class T>
    bool ShowWindow(T* module, bool isModel) {
        return ShowWindow(GUIObject::Of(module), isModel);
    }
    void CloseWindow(const void* module);
    void CloseAllWindow();
    // The object's open window, or null.
    GUIWindow* GetWindow(const void* module) const;
    bool IsWindowOpen(const void* module) const { return GetWindow(module) != nullptr; }
    // Number of open windows.
    std::size_t WindowCount() const { return modDic.size(); }

    // Draws one window's content (the GUI calls it for every window).
    void WindowFunc(int windowID);
    // Sets the design area and fits the console again.
    void ChangeDesignResolution(engine::Vector2 resolution);

    // Draws the console through `gui` from now on (nothing is drawn without one).
    void AttachGui(engine::DebugGui& gui);
    // The GUI pass; only while ShowGUI is set and inside a GUI frame.
    void OnGUI();

protected:
    void on_create() override;
    void on_update() override;
    void on_late_update() override;
    void on_destroy() override;

private:
    // Fits the console to the screen when the screen size changed (or `force`).
    void Fit(bool force = false);
    engine::Vector2 ScreenSize() const;
    void DrawWindow(GUIWindow& window, bool modal);

    float originX = 0;
    float originY = 0;
    engine::Matrix4x4 mat;
    float scale_ = 1;
    engine::Vector2 originPos_;
    engine::Vector2 visibleSize_;
    // The open windows by owner, in the order they were opened, and by id.
    std::vector<std::pair<const void*, GUIWindow*>> modDic;
    std::map<int, GUIWindow*> idDic;
    int nowWinID = 0;
    engine::DebugGui* gui_ = nullptr;
    int guiCallback_ = 0;
    bool isInstance_ = false;
};

}  // namespace GameClient
