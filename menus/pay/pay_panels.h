#pragma once
// The three panels of the pay menu. Each holds a horizontal list of its goods,
// rebuilds it every time it is shown, keeps one entry selected, takes the
// gamepad (left and right step the selection with wrap-around, submit buys
// like a click, cancel only sounds) and buys through purchases.h. With
// ModSpree::ShouldConfirm a click opens the panel's confirmation dialog
// instead of buying.
//
// Content width: 600 canvas units per entry, plus 100 for coin packs and
// bundles; the height stays what the content had at creation.
#include <any>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/rect_transform.h"
#include "menus/pay/pay_lists.h"
#include "menus/pay/purchases.h"
#include "services/pay/iap_product.h"

namespace GameClient {
struct CashData;
struct SpreeData;
}  // namespace GameClient

namespace UI {

class PayPanelBoard : public engine::Component, public engine::ui::EventHandler {
public:
    static constexpr float kEntryWidth = 600;

    // The scroll view's content rectangle and its height at creation.
    engine::Handle<engine::ui::RectTransform> panel;
    float Height = 0;
    int selectIndex = 0;

    // Rebuilds the list one frame later, then selects selectIndex.
    void UpdateInfo();
    // selectIndex = i; entry i selected, every other one not.
    void SelectItem(int i);
    // The entries made by the last rebuild, in list order.
    const std::vector<engine::Handle<PayListItem>>& Items() const { return items_; }
    // Whether a purchase started here waits for its outcome.
    bool Busy() const { return busy_.Busy(); }

    // Gamepad: left/right step with wrap-around, submit clicks the selection,
    // cancel plays the close sound.
    void OnMove(engine::ui::MoveDirection direction);
    void OnSubmit() { OnListClick(selectIndex); }
    void OnCancel();

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    // The click handler of the list (entry index).
    virtual void OnListClick(int index) = 0;

    static void describe(engine::TypeBuilder<PayPanelBoard>& t) {
        t.field("panel", &PayPanelBoard::panel).field("selectIndex", &PayPanelBoard::selectIndex);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

    virtual BaseList* List() const = 0;
    virtual int Count() const = 0;
    virtual std::any DataAt(int index) const = 0;
    // Re-reads the data before a rebuild (bundles); nothing by default.
    virtual void ReadData() {}
    // The extra width after the entries (100 for coin packs and bundles).
    virtual float ExtraWidth() const { return 100; }
    // When shown: the rebuild (the store products first refresh themselves).
    virtual void OnShown() { UpdateInfo(); }
    void SetContentWidth();

    PurchaseBusy busy_;

private:
    engine::Routine Rebuild();
    std::vector<engine::Handle<PayListItem>> items_;
    engine::RoutineHandle rebuild_;
};

// Coin packs for diamonds.
class PayMoneyBoard : public PayPanelBoard {
public:
    engine::Handle<PayMonenyList> list;
    std::vector<const GameClient::CashData*> cashDatas;

    void PayMoneyListOnClick(int index);
    void OnListClick(int index) override { PayMoneyListOnClick(index); }

    static void describe(engine::TypeBuilder<PayMoneyBoard>& t) {
        t.base<PayPanelBoard>().field("list", &PayMoneyBoard::list);
    }

protected:
    void on_create() override;
    BaseList* List() const override { return list.get(); }
    int Count() const override { return static_cast<int>(cashDatas.size()); }
    std::any DataAt(int index) const override { return cashDatas[index]; }
};

// Store products through the host's payment.
class PayDiamondBoard : public PayPanelBoard {
public:
    engine::Handle<PayDiamondList> list;
    // Copies: the purchase module rebuilds its products whenever asked.
    std::vector<GameClient::IAPProduct> IAPProducts;
    // The product handed to the confirmation dialog.
    static inline std::optional<GameClient::IAPProduct> SelectBuyProduct;

    void PayDiamodListOnClick(int index);
    void OnListClick(int index) override { PayDiamodListOnClick(index); }
    // Takes the purchase module's products, sets the width and rebuilds.
    void TakeProducts();

    static void describe(engine::TypeBuilder<PayDiamondBoard>& t) {
        t.base<PayPanelBoard>().field("list", &PayDiamondBoard::list);
    }

protected:
    void on_create() override;
    BaseList* List() const override { return list.get(); }
    int Count() const override { return static_cast<int>(IAPProducts.size()); }
    std::any DataAt(int index) const override { return &IAPProducts[index]; }
    float ExtraWidth() const override { return 0; }
    void OnShown() override;

private:
    void TakeProductsOnly();
};

// Bundles through their cost requests.
class PaySpreeBoard : public PayPanelBoard {
public:
    engine::Handle<PaySpreeList> list;
    std::vector<GameClient::SpreeData*> spreeDatas;

    static PaySpreeBoard* Ins() { return ins_.get(); }

    void PaySpreeListOnClick(int index);
    void OnListClick(int index) override { PaySpreeListOnClick(index); }

    static void describe(engine::TypeBuilder<PaySpreeBoard>& t) {
        t.base<PayPanelBoard>().field("list", &PaySpreeBoard::list);
    }

protected:
    void on_create() override;
    void on_destroy() override;
    BaseList* List() const override { return list.get(); }
    int Count() const override { return static_cast<int>(spreeDatas.size()); }
    std::any DataAt(int index) const override { return static_cast<const GameClient::SpreeData*>(spreeDatas[index]); }
    void ReadData() override;

private:
    static inline engine::Handle<PaySpreeBoard> ins_;
};

}  // namespace UI
