#pragma once
// The pay menu (menu Pay): three panels (coin packs, store products,
// bundles) behind three tabs. Each tab's marker shows while its tab is not
// the current one. The same board is also the coin shop (menu PayCoin) and
// the diamond shop (menu PayDemoind). Every time it is shown it opens on its
// menu's panel (OpeningPanel); callers that want another panel switch right
// after showing the menu.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/selectable.h"
#include "ui/base/ui_types.h"

namespace UI {

enum class PayPanel : std::int32_t { None = -1, Money = 0, Diamond = 1, Spree = 2 };

class PayBoard : public engine::Component {
public:
    // The board made last; null once it is destroyed.
    static PayBoard* Ins() { return ins_.get(); }

    PayPanel CurrentPanel = PayPanel::Spree;
    engine::Handle<engine::Object> PayMoneyPanel, PayDiamondPanel, PaySpreePanel;
    engine::Handle<engine::Object> BtnMoneyFlag, BtnDiamondFlag, BtnSpreeFlag;
    // The tab buttons and the back button.
    engine::Handle<engine::ui::Button> MoneyTab, DiamondTab, SpreeTab, Back;

    // Shows exactly the named panel and hides its tab's marker (None hides all panels).
    void ShowPanel(PayPanel panel);
    void BtnMoney() { ShowPanel(PayPanel::Money); }
    void BtnDiamond() { ShowPanel(PayPanel::Diamond); }
    void BtnSpree() { ShowPanel(PayPanel::Spree); }
    // One step back on the screen stack.
    void BtnBack();
    // The panel a menu opens on: coin packs for PayCoin, store products for
    // PayDemoind, bundles otherwise.
    static PayPanel OpeningPanel(MenuType menu);

    static void describe(engine::TypeBuilder<PayBoard>& t) {
        t.field("PayMoneyPanel", &PayBoard::PayMoneyPanel)
            .field("PayDiamondPanel", &PayBoard::PayDiamondPanel)
            .field("PaySpreePanel", &PayBoard::PaySpreePanel)
            .field("BtnMoneyFlag", &PayBoard::BtnMoneyFlag)
            .field("BtnDiamondFlag", &PayBoard::BtnDiamondFlag)
            .field("BtnSpreeFlag", &PayBoard::BtnSpreeFlag)
            .field("MoneyTab", &PayBoard::MoneyTab)
            .field("DiamondTab", &PayBoard::DiamondTab)
            .field("SpreeTab", &PayBoard::SpreeTab)
            .field("Back", &PayBoard::Back);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_destroy() override;

private:
    static inline engine::Handle<PayBoard> ins_;
};

}  // namespace UI
