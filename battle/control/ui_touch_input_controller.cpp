/*
 * Links the on-screen joystick and the HUD board's attack button to UIInterface orders for hero
 * index -1. Connecting is tried on enable and again at start, with connected_ guarding against
 * subscribing twice. The callbacks capture this component, and Disconnect drops them when it is
 * destroyed. Move, release and attack handlers act only while the level runs; Reset has no such
 * condition.
 */
#include "battle/control/ui_touch_input_controller.h"

#include "battle/characters/level_services.h"
#include "battle/control/ui_interface.h"
#include "battle/control/virtual_joystick.h"
#include "battle/hud/play_board.h"
#include "engine/scene/type_registry.h"

namespace Game {

namespace {
constexpr const char* kJoystickName = "Joystick";
}

bool UITouchIntputController::Connect() {
    VirtualJoystick* j = VirtualJoystick::Find(kJoystickName);
    if (!j) return false;
    joystick = j;
    thumb = j->Thumb();
    // The thumb's place at this moment is what Reset and on_destroy restore, so connecting has to
    // happen before a drag.
    if (engine::ui::RectTransform* t = thumb.get()) thumbCenter = t->anchored_position();
    move_ = j->OnMove.subscribe([this](engine::Vector2 axis) { OnJoystickMove(axis); });
    up_ = j->OnTouchUp.subscribe([this] { OnJoystickUp(); });
    attackDown_ = Board().OnAttackDown([this] { OnUIAttackButtonDown(); });
    attackUp_ = Board().OnAttackUp([this] { OnUIAttackButtonUp(); });
    reset_ = Board().OnReset([this] { Reset(); });
    connected_ = true;
    return true;
}

void UITouchIntputController::Disconnect() {
    move_.reset();
    up_.reset();
    attackDown_.reset();
    attackUp_.reset();
    reset_.reset();
    connected_ = false;
}

void UITouchIntputController::on_enable() {
    isShutingDown = false;
    // Disabling does not disconnect, so a later enable finds connected_ set and keeps the existing
    // subscriptions.
    if (!connected_) Connect();
}

void UITouchIntputController::on_start() {
    // The joystick may be enabled after this controller in the same frame.
    if (!connected_) Connect();
}

void UITouchIntputController::OnJoystickMove(engine::Vector2 axis) {
    if (!Services().GameStarted()) return;
    UIInterface::CharacterRun({axis.x, axis.y, 0}, -1);
}

void UITouchIntputController::OnJoystickUp() {
    if (!Services().GameStarted()) return;
    UIInterface::CharacterIdle(-1);
}

void UITouchIntputController::OnUIAttackButtonDown() {
    if (Services().GameStarted()) UIInterface::CharacterStartAttack(-1);
}

void UITouchIntputController::OnUIAttackButtonUp() {
    if (Services().GameStarted()) UIInterface::CharacterStopAttack(-1);
}

void UITouchIntputController::Reset() {
    if (isShutingDown) return;
    // This also zeroes the axis; otherwise the joystick would report it again on the next frame
    // and set the hero running.
    if (VirtualJoystick* j = joystick.get()) j->ResetThumb();
    if (engine::ui::RectTransform* t = thumb.get()) t->set_anchored_position(thumbCenter);
    UIInterface::CharacterIdle(-1);
    // CharacterIdle may refuse, for example during a roll, so the movement is stopped directly as
    // well.
    UIInterface::CharacterStopMove();
}

void UITouchIntputController::on_destroy() {
    if (isShutingDown) return;
    if (VirtualJoystick* j = joystick.get()) j->ResetThumb();
    Disconnect();
    if (engine::ui::RectTransform* t = thumb.get()) t->set_anchored_position(thumbCenter);
}

void UITouchIntputController::describe(engine::TypeBuilder<UITouchIntputController>&) {}

}  // namespace Game
