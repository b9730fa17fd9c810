#include "foundation/uicomponents/ugui_grey.h"

#include "engine/debuggui/debug_gui.h"

#include <imgui.h>

#include "engine/base/log.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_shaders.h"

std::shared_ptr<engine::Material> UGUIGrey::UI_Default_Grey_Mat;

void UGUIGrey::Init() {
    auto shader = engine::shaders().find(engine::ui::ui_shader::grey);
    if (!shader) {
        engine::log::error("没有找到UI/Default-Grey，你是否移除了它?");
        shader = engine::shaders().find_or_error(engine::ui::ui_shader::grey);
    }
    // Shared by every greyed graphic for the whole run (never saved, never unloaded).
    UI_Default_Grey_Mat = std::make_shared<engine::Material>(shader, "UI/Default-Grey");
}

bool UGUIGrey::IsGrey(const engine::ui::Graphic& graphic) {
    return UI_Default_Grey_Mat && graphic.material() == UI_Default_Grey_Mat;
}

void UGUIGrey::SetGreyMaterail(engine::ui::Graphic& graphic, bool grey,
                               std::shared_ptr<engine::Material> originMaterial) {
    graphic.set_material(grey ? UI_Default_Grey_Mat : std::move(originMaterial));
}

void UGUIGrey::SetBtnDisableGrey(engine::ui::Selectable& button, bool enable, std::optional<engine::Color> labelColor) {
    (void)labelColor;  // accepted for callers; nothing is coloured with it
    button.set_interactable(enable);
    for (engine::ui::Image* image : button.object().get_components_in_children<engine::ui::Image>())
        SetGreyMaterail(*image, !enable, nullptr);
}

void TestUGUIGrey::Toggle() {
    auto* graphic = get_component<engine::ui::Graphic>();
    if (!graphic) return;
    UGUIGrey::SetGreyMaterail(*graphic, !UGUIGrey::IsGrey(*graphic), nullptr);
}

void TestUGUIGrey::OnGUI() {
    if (ImGui::Button("Toggle")) Toggle();
}

void TestUGUIGrey::on_enable() {
    gui_ = engine::DebugGui::current();
    if (gui_) guiCallback_ = gui_->add_callback([this] { OnGUI(); });
}

void TestUGUIGrey::on_disable() {
    // The GUI may be gone by now (the run's teardown): only the current one is told.
    if (gui_ && gui_ == engine::DebugGui::current()) gui_->remove_callback(guiCallback_);
    gui_ = nullptr;
}
