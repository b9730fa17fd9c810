/*
 * Draws the console's menu strip on the left and opens one module window at a time beside it. Keys
 * and touches reach Toggle, which opens or closes the menu through ClientGUI; its buttons call
 * Choose, which swaps the module window. The variable selected links the two and must follow what
 * the host really has open, so on_update checks it. Closing the menu hides the whole console.
 */
#include "client/console/gm_menu.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "client/console/client_gui.h"
#include "client/core/client.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/game/level_play.h"
#include "client/player/mod_player.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace GameClient {

namespace {
constexpr float kMenuWidth = 90;
constexpr float kEntryHeight = 30;
constexpr float kLevelButtonHeight = 60;
}  // namespace

void GMMenu::on_start() {
    btnList = {"玩家", "", "主武器", "辅助武器", "重置"};
    // Parallel to btnList: button i opens entry i, so both lists must keep the same order and
    // length. Entries 0 and 1 share one module.
    modList = {GUIObject::Of(Client::ModPlayer()), GUIObject::Of(Client::ModPlayer()), GUIObject::Of(Client::Weapon()),
               GUIObject::Of(Client::Skill()), GUIObject::Of(&gmreset)};
}

void GMMenu::Toggle() {
    ClientGUI* gui = ClientGUI::Ins;
    if (!gui) return;
    if (gui->IsWindowOpen(this)) gui->CloseWindow(this);
    else gui->ShowWindow(this, false);
}

void GMMenu::on_update() {
    ClientGUI* gui = ClientGUI::Ins;
    if (!gui) return;
    if (const engine::Input* input = engine::find_input(world())) {
        if (input->key_down(engine::Key::F1)) Toggle();
        else if (input->key_down(engine::Key::Escape)) gui->CloseWindow(this);
        const int touches = input->touch_count();
        // Reacts to a change of the count, so three resting fingers toggle once; a fourth finger
        // toggles again.
        if (touches != lastTouchCount && touches > 2) Toggle();
        lastTouchCount = touches;
    }
    // The window may have been closed elsewhere. Without this, Choose would take its button as
    // already chosen and ignore it.
    if (selected >= 0 && selected < static_cast<int>(modList.size()) && !gui->IsWindowOpen(modList[selected].key))
        selected = -1;
}

void GMMenu::on_disable() {
    // The host holds a pointer to this menu's window, so the entry must not outlive the menu.
    if (ClientGUI::Ins) ClientGUI::Ins->CloseWindow(this);
}

void GMMenu::OnWinOpen() {
    const ClientGUI* gui = ClientGUI::Ins;
    // Runs inside ShowWindow after the centring, so this rectangle wins: full height at the left
    // edge.
    Window.WinRect = engine::Rect(gui->OriginPos().x, gui->OriginPos().y, kMenuWidth, gui->VisibleSize().y);
    selected = -1;
}

void GMMenu::OnWinClose() {
    // The host's next on_update then closes the module window that is still open.
    if (ClientGUI::Ins) ClientGUI::Ins->ShowGUI = false;
}

void GMMenu::Choose(int index) {
    ClientGUI* gui = ClientGUI::Ins;
    if (!gui || index == selected || index < 0 || index >= static_cast<int>(modList.size())) return;
    if (selected >= 0) gui->CloseWindow(modList[selected].key);
    // On failure selected keeps the old index, whose window is already closed; on_update then
    // resets it.
    if (!gui->ShowWindow(modList[index], false)) return;
    selected = index;
    GUIWindow* shown = gui->GetWindow(modList[index].key);
    // Half the menu's width to the right is the middle of the free area: 400 + 45 = 445 with the
    // default design. A window too wide for it is pushed right below, so it does not cover the
    // menu.
    const engine::Vector2 c = gui->CenterPos() + engine::Vector2(Window.WinRect.width / 2, 0);
    shown->WinRect.x = c.x - shown->WinRect.width / 2;
    shown->WinRect.y = c.y - shown->WinRect.height / 2;
    const float menuRight = Window.WinRect.x + Window.WinRect.width;
    if (shown->WinRect.x < menuRight) shown->WinRect.x = menuRight;
}

void GMMenu::WinFunc() {
    ClientGUI* gui = ClientGUI::Ins;
    // ImGui sizes are in pixels, so console heights are multiplied by the scale; width is in
    // pixels already.
    const float s = gui ? gui->Scale() : 1.0f;
    const float width = ImGui::GetContentRegionAvail().x;
    for (int i = 0; i < static_cast<int>(btnList.size()); ++i) {
        ImGui::PushID(i);
        // Kept in a variable because Choose may change selected between the push and the pop,
        // which must match.
        const bool chosen = i == selected;
        if (chosen) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        if (ImGui::Button(btnList[i].c_str(), ImVec2(width, kEntryHeight * s))) Choose(i);
        if (chosen) ImGui::PopStyleColor();
        ImGui::PopID();
    }
    // The switches of a running level and the close button stand at the bottom.
    LevelPlay& play = LevelPlay::Current();
    const bool level = play.Running();
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    // At scale 1 with spacing 4, a running level reserves 30 + 2 * 64 = 158 pixels. The Dummy
    // fills the rest, or nothing when the window is too short.
    const float bottom = kEntryHeight * s + (level ? 2 * (kLevelButtonHeight * s + spacing) : 0.0f);
    ImGui::Dummy(ImVec2(0, std::max(0.0f, ImGui::GetContentRegionAvail().y - bottom - spacing)));
    if (level) {
        if (ImGui::Button("屏幕特效", ImVec2(width, kLevelButtonHeight * s))) play.ToggleImageEffect();
        const std::string light = std::string("实时光") + (play.RealtimeLight() ? "on" : "off");
        if (ImGui::Button(light.c_str(), ImVec2(width, kLevelButtonHeight * s)))
            play.SetRealtimeLight(!play.RealtimeLight());
    }
    if (ImGui::Button("关闭", ImVec2(width, kEntryHeight * s)) && gui) gui->CloseWindow(this);
}

}  // namespace GameClient
