#pragma once
// Greys out UI graphics and buttons with one shared grey material.
#include <memory>
#include <optional>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {
class DebugGui;
}

class UGUIGrey {
public:
    // The grey material; none until Init.
    static std::shared_ptr<engine::Material> UI_Default_Grey_Mat;

    // Makes the grey material from the shader "UI/Default-Grey".
    static void Init();
    static bool IsGrey(const engine::ui::Graphic& graphic);
    // Grey, or back to originMaterial (none: the graphic's default material).
    static void SetGreyMaterail(engine::ui::Graphic& graphic, bool grey,
                                std::shared_ptr<engine::Material> originMaterial);
    // The button's interactable state, with every image of it and its active children grey while disabled.
    static void SetBtnDisableGrey(engine::ui::Selectable& button, bool enable,
                                  std::optional<engine::Color> labelColor = {});
};

// A debug toggle: a "Toggle" button in the immediate-mode GUI that greys its own
// graphic. While enabled it draws in every pass of the current debug GUI.
class TestUGUIGrey : public engine::Component {
public:
    // One immediate-mode GUI pass (the debug GUI calls it).
    void OnGUI();
    // What a click of the "Toggle" button does.
    void Toggle();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    engine::DebugGui* gui_ = nullptr;
    int guiCallback_ = 0;
};
