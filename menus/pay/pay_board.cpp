/*
 * Wires the pay menu's buttons and keeps a single panel in view. On each enable the current menu
 * type picks the opening panel; later tab presses arrive through handlers bound in on_create. Both
 * ways end in ShowPanel, which derives the panels and the tab markers from one value, so the two
 * cannot disagree.
 */
#include "menus/pay/pay_board.h"

#include "ui/stack/main_ui_controller.h"

namespace UI {

void PayBoard::on_create() {
    ins_ = engine::Handle<PayBoard>(this);
    const engine::Handle<PayBoard> self(this);
    auto bind = [&](const engine::Handle<engine::ui::Button>& button, void (PayBoard::*action)()) {
        if (engine::ui::Button* b = button.get())
            b->on_click.add([self, action] {
                if (PayBoard* board = self.get()) (board->*action)();
            });
    };
    bind(MoneyTab, &PayBoard::BtnMoney);
    bind(DiamondTab, &PayBoard::BtnDiamond);
    bind(SpreeTab, &PayBoard::BtnSpree);
    bind(Back, &PayBoard::BtnBack);
}

void PayBoard::on_destroy() {
    // A newer board may already have put itself in ins_, so only the board still named there
    // clears it.
    if (ins_.get() == this) ins_.reset();
}

void PayBoard::on_enable() {
    const MainUIController* ui = MainUIController::Instance();
    ShowPanel(OpeningPanel(ui ? ui->CurrentMenuType() : MenuType::None));
}

PayPanel PayBoard::OpeningPanel(MenuType menu) {
    switch (menu) {
        case MenuType::PayCoin: return PayPanel::Money;
        case MenuType::PayDemoind: return PayPanel::Diamond;
        default: return PayPanel::Spree;
    }
}

// With None no comparison matches: the three panels hide and all three markers show.
void PayBoard::ShowPanel(PayPanel panel) {
    CurrentPanel = panel;
    auto show = [](const engine::Handle<engine::Object>& o, bool on) {
        if (engine::Object* object = o.get(); object && object->active_self() != on) object->set_active(on);
    };
    show(PayMoneyPanel, panel == PayPanel::Money);
    show(PayDiamondPanel, panel == PayPanel::Diamond);
    show(PaySpreePanel, panel == PayPanel::Spree);
    show(BtnMoneyFlag, panel != PayPanel::Money);
    show(BtnDiamondFlag, panel != PayPanel::Diamond);
    show(BtnSpreeFlag, panel != PayPanel::Spree);
}

void PayBoard::BtnBack() {
    if (MainUIController* ui = MainUIController::Instance()) ui->MenuBackButton();
}

}  // namespace UI
