#pragma once
// The menus' top bar: the player's coin and diamond balances, the back button
// and the + buttons that lead to the pay menu's panels.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace UI {


class TopBoard : public engine::Component {
public:
    static TopBoard* instance() { return instance_.get(); }

    engine::Handle<engine::ui::Text> Coin;
    engine::Handle<engine::ui::Text> Diamond;
    // Hidden in the main menu.
    engine::Handle<engine::Object> BtnBack;
    // The bar's buttons (bound here, to the operations below).
    engine::Handle<engine::ui::Button> AddDiamondButton, AddCoinButton, SpreeButton, BackButton;

    // Writes the balances of the player's profile.
    void UpdateInfo();
    // The pay menu's diamond panel when in-app purchase is supported; else the
    // video dialog when a video may be watched; else a notice.
    void AddDiamond();
    void AddCoin();
    void SpreeShop();
    // The shop's own back in the shop menu, else one step back on the stack.
    void Back();

    // The pay menu's panels as the top bar names them (the pay board's PayPanel values).
    static constexpr std::int32_t kMoneyPanel = 0, kDiamondPanel = 1, kSpreePanel = 2;
    // How the top bar opens a panel of the pay menu (installed by the composition).
    static inline std::function<void(std::int32_t panel)> ShowPayPanel;

    static void describe(engine::TypeBuilder<TopBoard>& t) {
        t.field("Coin", &TopBoard::Coin)
            .field("Diamond", &TopBoard::Diamond)
            .field("BtnBack", &TopBoard::BtnBack)
            .field("AddDiamondButton", &TopBoard::AddDiamondButton)
            .field("AddCoinButton", &TopBoard::AddCoinButton)
            .field("SpreeButton", &TopBoard::SpreeButton)
            .field("BackButton", &TopBoard::BackButton);
    }

    // How the shop menu goes back (installed by the shop board).
    static inline std::function<void()> ShopBack;

protected:
    void on_create() override;
    void on_enable() override;
    // Balances change from many places (grants, purchases, the start-up's gifts).
    void on_update() override { UpdateInfo(); }
    void on_destroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    void OpenPay(std::int32_t panel);
    std::vector<engine::Subscription> clicks_;
    static inline engine::Handle<TopBoard> instance_;
};

// A coin counter: the player's coin balance, every frame.
class CoinBoard : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Coin;

    static void describe(engine::TypeBuilder<CoinBoard>& t) { t.field("Coin", &CoinBoard::Coin); }

protected:
    void on_update() override;
};

}  // namespace UI
