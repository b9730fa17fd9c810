/*
 * Hosts the console windows and maps their units to screen pixels. ShowWindow enters a window in
 * modDic, which keeps opening order, and in idDic, which finds it by id; CloseWindow takes it out
 * of both. Each GUI pass runs OnGUI, which refits to the screen, draws the backdrop and passes
 * each open window to DrawWindow, which calls the content through WindowFunc. ShowGUI and the set
 * of open windows are kept in step by on_update: without windows the console hides, and hiding it
 * closes the windows.
 */
#include "client/console/client_gui.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/debuggui/debug_gui.h"
#include "engine/render/render_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace GameClient {

void ClientGUI::on_create() {
    // A second instance returns before isInstance_ is set, so its update and GUI pass do nothing
    // and Ins stays with the first.
    if (Ins) {
        engine::log::error("ClientDebugGUI has been created mutiple times!");
        return;
    }
    Ins = this;
    isInstance_ = true;
    object().keep_across_loads();
    Fit(true);
}

void ClientGUI::on_destroy() {
    // The callback captures this, so it must be gone before the component is.
    if (gui_) gui_->remove_callback(guiCallback_);
    gui_ = nullptr;
    // A duplicate being destroyed must not clear the first instance's pointer.
    if (Ins == this) Ins = nullptr;
}

void ClientGUI::AttachGui(engine::DebugGui& gui) {
    // Attaching again moves the callback, so the console is not drawn twice. The GUI is kept by
    // address and must outlive this use.
    if (gui_) gui_->remove_callback(guiCallback_);
    gui_ = &gui;
    // The console decides when the GUI shows; its own key stays with the menu.
    gui.set_toggle_key(0);
    guiCallback_ = gui.add_callback([this] { OnGUI(); });
}

engine::Vector2 ClientGUI::ScreenSize() const {
    if (const auto* render = world().find_service<engine::RenderSystem>())
        return {static_cast<float>(render->screen_width()), static_cast<float>(render->screen_height())};
    // Without a render system the screen counts as the design area, which gives scale 1.
    return DesignResolution;
}

void ClientGUI::Fit(bool force) {
    const engine::Vector2 screen = ScreenSize();
    // OnGUI calls this on each pass, so an unchanged size returns early. A new ScreenMode alone
    // takes effect only at the next forced fit or size change.
    if (!force && screen.x == originX && screen.y == originY) return;
    const engine::Vector2 design = DesignResolution;
    if (ScreenMode == ScreenFixMode::FixedHeight) {
        // For 1280 x 720 and a design of 800 x 600 the scale is 1.2, the visible width 1066.7 and
        // the left edge -133.3, so the design centre (400, 300) lands on the screen's centre.
        scale_ = design.y > 0 ? screen.y / design.y : 1;
        visibleSize_ = screen / scale_;
        originPos_ = {-(visibleSize_.x - design.x) / 2, 0};
    } else {
        scale_ = design.x > 0 ? screen.x / design.x : 1;
        visibleSize_ = screen / scale_;
        originPos_ = {0, -(visibleSize_.y - design.y) / 2};
    }
    mat = engine::Matrix4x4::scaling({scale_, scale_, 1}) *
          engine::Matrix4x4::translation({-originPos_.x, -originPos_.y, 0});
    originX = screen.x;
    originY = screen.y;
}

void ClientGUI::ChangeDesignResolution(engine::Vector2 resolution) {
    DesignResolution = resolution;
    Fit(true);
}

void ClientGUI::on_update() {
    if (!isInstance_) return;
    // Closing through CloseAllWindow, rather than just hiding, lets each window's OnWinClose run.
    if (ShowGUI && modDic.empty()) ShowGUI = false;
    else if (!ShowGUI && !modDic.empty()) CloseAllWindow();
}

void ClientGUI::on_late_update() {
    if (gui_) gui_->set_visible(isInstance_ && ShowGUI);
}

GUIWindow* ClientGUI::GetWindow(const void* module) const {
    for (const auto& [owner, window] : modDic)
        if (owner == module) return window;
    return nullptr;
}

bool ClientGUI::ShowWindow(const GUIObject& module, bool isModel) {
    // Set even when the call fails below; with no window open, the next on_update clears it again.
    ShowGUI = true;
    if (GUIWindow* open = GetWindow(module.key)) {
        idDic.erase(open->WinID);
        // A new id changes the ImGui label and differs from shownId_, so DrawWindow places the
        // window afresh at its WinRect. OnWinOpen does not run again, and isModel is ignored here.
        open->WinID = nowWinID++;
        idDic[open->WinID] = open;
        return true;
    }
    GUIWindow* window = module.window;
    if (!window) {
        engine::log::error("Object [" + module.text + "] has no Window!");
        return false;
    }
    if (!module.winFunc) {
        engine::log::error("Object [" + module.text + "] has no WinFunc!");
        return false;
    }
    window->WinFunc = module.winFunc;
    window->OnWinOpen = module.onWinOpen;
    window->OnWinClose = module.onWinClose;
    window->WinID = nowWinID++;
    window->IsModel = isModel;
    // Centred before OnWinOpen, so that callback can still choose its own place. The window is
    // registered only afterwards, so GetWindow does not find it during the callback.
    const engine::Vector2 c = CenterPos();
    window->WinRect.x = c.x - window->WinRect.width / 2;
    window->WinRect.y = c.y - window->WinRect.height / 2;
    if (window->OnWinOpen) window->OnWinOpen();
    modDic.emplace_back(module.key, window);
    idDic[window->WinID] = window;
    return true;
}

void ClientGUI::CloseWindow(const void* module) {
    const auto it = std::find_if(modDic.begin(), modDic.end(), [module](const auto& e) { return e.first == module; });
    if (it != modDic.end()) {
        GUIWindow* window = it->second;
        // Out of both tables before OnWinClose runs, so a callback that closes the same owner
        // again finds nothing and cannot recurse.
        modDic.erase(it);
        idDic.erase(window->WinID);
        const int id = window->WinID;
        window->WinID = -1;
        if (id >= 0 && window->OnWinClose) window->OnWinClose();
    }
    if (modDic.empty()) ShowGUI = false;
}

void ClientGUI::CloseAllWindow() {
    // CloseWindow erases from modDic, so the owners are copied before the loop.
    std::vector<const void*> owners;
    for (const auto& entry : modDic) owners.push_back(entry.first);
    for (const void* owner : owners) CloseWindow(owner);
}

void ClientGUI::WindowFunc(int windowID) {
    const auto it = idDic.find(windowID);
    if (it == idDic.end()) return;
    // Dragging is the GUI's own: a draggable window moves by its title strip.
    if (it->second->WinFunc) it->second->WinFunc();
}

void ClientGUI::OnGUI() {
    if (!isInstance_ || !ShowGUI) return;
    Fit();
    if (BlackAlpha > 0) {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128.
        const auto alpha = static_cast<int>(std::clamp(BlackAlpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), size, IM_COL32(0, 0, 0, alpha));
    }
    // A copy: a window's content may open or close windows.
    const auto windows = modDic;
    bool modalTaken = false;
    for (const auto& [owner, window] : windows) {
        // The copy may still list a window that an earlier one closed in this pass.
        if (!GetWindow(owner)) continue;
        // Only the first modal window in opening order is drawn as modal; further ones are drawn
        // as ordinary windows.
        const bool modal = window->IsModel && !modalTaken;
        modalTaken = modalTaken || modal;
        DrawWindow(*window, modal);
    }
}

void ClientGUI::DrawWindow(GUIWindow& window, bool modal) {
    const auto toScreen = [this](engine::Vector2 p) {
        return ImVec2(scale_ * (p.x - originPos_.x), scale_ * (p.y - originPos_.y));
    };
    // Taken before the content runs, because the content may close or reopen this window and
    // change WinID.
    const int id = window.WinID;
    // ImGui builds the window's identity from the part after ###, so a changed title keeps its
    // state.
    const std::string label = window.WinTitle + "###console" + std::to_string(id);
    // Code moved or resized the window (or it is new): place it; else the GUI keeps what dragging did.
    if (window.shownId_ != id || !(window.shownRect_ == window.WinRect)) {
        ImGui::SetNextWindowPos(toScreen(window.WinRect.position()), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(window.WinRect.width * scale_, window.WinRect.height * scale_),
                                 ImGuiCond_Always);
    }
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings;
    if (!window.Dragable) flags |= ImGuiWindowFlags_NoMove;
    bool drawn = false;
    if (modal) {
        if (!ImGui::IsPopupOpen(label.c_str())) ImGui::OpenPopup(label.c_str());
        drawn = ImGui::BeginPopupModal(label.c_str(), nullptr, flags);
    } else {
        drawn = ImGui::Begin(label.c_str(), nullptr, flags);
    }
    if (drawn) {
        ImGui::SetWindowFontScale(std::max(scale_, 0.5f));
        WindowFunc(id);
        const ImVec2 pos = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        // If the content closed or reopened the window, its id differs and the old geometry is not
        // written back. Otherwise the pixels are turned back into console units, the inverse of
        // toScreen, which picks up dragging.
        if (window.WinID == id) {
            window.WinRect = engine::Rect(pos.x / scale_ + originPos_.x, pos.y / scale_ + originPos_.y, size.x / scale_,
                                          size.y / scale_);
            window.shownRect_ = window.WinRect;
            window.shownId_ = id;
        }
    }
    // ImGui wants EndPopup only after a successful BeginPopupModal, but End after each Begin.
    if (modal) {
        if (drawn) ImGui::EndPopup();
    } else {
        ImGui::End();
    }
}

}  // namespace GameClient
