/*
 * Connects clicks to the screen stack: on_create hooks the component's OnClick to the Button on
 * the same object, and OnClick asks the controller to go back or to show a screen. The configured
 * type and target are read at the click, so changing them later needs no new hook.
 */
#include "ui/toolkit/navigation_buttons.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {
namespace {

// An object without a Button is left unhooked. The click holds a handle instead of a pointer, so
// it does nothing once the component is gone.
template <class C>
void OnClickOf(C& c) {
    if (auto* button = c.template get_component<engine::ui::Button>())
        button->on_click.add([h = engine::Handle<C>(&c)] {
            if (C* self = h.get()) self->OnClick();
        });
}

void Sound(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name, AudioState::Play);
}

}  // namespace

void CommonBackButton::on_create() { OnClickOf(*this); }

void CommonBackButton::OnClick() {
    engine::log::info(std::string("CommonBackButton ") +
                      (type == BackButtonType::CloseDialog ? "CloseDialog" : "Back"));
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    if (type == BackButtonType::CloseDialog) ui->CloseDialogButton();
    else ui->MenuBackButton();
}

void CommonUIButton::on_create() { OnClickOf(*this); }

void CommonUIButton::OnClick() {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    switch (uiType) {
        case UIType::Tip: ui->Show(tip, ""); break;
        case UIType::Load: ui->Show(load); break;
        case UIType::Menu: ui->Show(menu); break;
        case UIType::Dialog: ui->Show(dialog); break;
        case UIType::None: break;
    }
}

// onSelect holds a single function, so this assignment replaces one set earlier, whereas the click
// handler is added beside the others.
void GeneralButton::on_create() {
    OnClickOf(*this);
    // Gamepad focus: becoming the selection acts like a click.
    EventTriggerListener::GetListener(object()).onSelect = [h = engine::Handle<GeneralButton>(this)](engine::Object&) {
        if (GeneralButton* self = h.get()) self->OnClick();
    };
}

void GeneralButton::OnClick() {
    Sound(AudioName::Audio_CommonButton);
    MainUIController* ui = MainUIController::Instance();
    // Back is a command and not a screen to show, so it is handled before the comparison with the
    // current menu.
    if (type == MenuType::Back) {
        if (ui) ui->MenuBackButton();
    } else if (!ui || ui->CurrentMenuType() != type) {
        // Also reached without a controller. With one, a Shop button does nothing but play its
        // sound while Shop is the current menu.
        UIManager::Show(type);
    }
}

void GeneralDialogBack::on_create() { OnClickOf(*this); }

void GeneralDialogBack::OnClick() {
    Sound(AudioName::Audio_Button_Close);
    if (MainUIController* ui = MainUIController::Instance()) ui->MenuBackButton();
}

}  // namespace UI
