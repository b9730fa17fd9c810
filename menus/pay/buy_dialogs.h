#pragma once
// The pay menu's confirmation dialogs (coin pack, store product, bundle), the
// prompt that offers the diamond shop after a revive the diamonds could not
// pay, the diamond-pack dialog reached by no screen, and a diamond-pack list
// that makes no entries.
//
// A confirmation dialog reads what it confirms one frame after it is shown;
// Buy (or gamepad submit) buys one frame later. From the press to the
// purchase's outcome the dialog is busy: Buy is not interactable and further
// presses do nothing, so a double click buys once.
#include <any>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "menus/pay/purchases.h"
#include "services/pay/iap_product.h"
#include "ui/toolkit/base_list.h"

namespace GameClient {
struct CashData;
struct IAPData;
struct SpreeData;
}  // namespace GameClient

namespace UI {

// The parts and steps the three confirmation dialogs share.
class BuyConfirmDialog : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::Text> price;
    engine::Handle<engine::ui::Text> Goods;
    engine::Handle<engine::ui::Button> Buy;
    engine::Handle<engine::ui::Button> Cancel;

    // Reads the data one frame later and fills the texts.
    void UpdateInfo();
    // Starts the buy step (one frame later) unless a purchase is under way.
    void BuyOnclick();
    virtual void CancelOnclick() = 0;
    bool Busy() const { return busy_.Busy(); }

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    static void describe(engine::TypeBuilder<BuyConfirmDialog>& t) {
        t.field("price", &BuyConfirmDialog::price)
            .field("Goods", &BuyConfirmDialog::Goods)
            .field("Buy", &BuyConfirmDialog::Buy)
            .field("Cancel", &BuyConfirmDialog::Cancel);
    }

protected:
    void on_create() override;
    void on_enable() override { UpdateInfo(); }
    void on_disable() override;
    void on_update() override;

    // Takes the data and fills price and Goods (nothing without data).
    virtual void ReadData() = 0;
    // The purchase; calls Finish when its outcome is known.
    virtual void BuyStep() = 0;
    // The purchase's outcome is known: Buy works again.
    void Finish() { busy_.End(); }

    PurchaseBusy busy_;

private:
    engine::Routine ReadLater();
    engine::Routine BuyOnclickIEnumerator();
    bool stepWaiting_ = false;
};

// A coin pack (UIInfo::SelectBuyCash) for diamonds.
class CheckIsBuyMoneyDialog : public BuyConfirmDialog {
public:
    const GameClient::CashData* data = nullptr;
    void CancelOnclick() override;
    static void describe(engine::TypeBuilder<CheckIsBuyMoneyDialog>& t) { t.base<BuyConfirmDialog>(); }

protected:
    void ReadData() override;
    void BuyStep() override;
};

// The store product chosen on the diamond panel (PayDiamondBoard::SelectBuyProduct),
// bought through the host's payment.
class CheckIsBuyDiamondDialog : public BuyConfirmDialog {
public:
    std::optional<GameClient::IAPProduct> data;
    void CancelOnclick() override;
    static void describe(engine::TypeBuilder<CheckIsBuyDiamondDialog>& t) { t.base<BuyConfirmDialog>(); }

protected:
    void ReadData() override;
    void BuyStep() override;
};

// A bundle (UIInfo::SelectBuySpree) through its cost request; the dialog
// stays open until the payment reports back.
class CheckIsBuySpreeDialog : public BuyConfirmDialog {
public:
    GameClient::SpreeData* data = nullptr;
    void CancelOnclick() override;
    static void describe(engine::TypeBuilder<CheckIsBuySpreeDialog>& t) { t.base<BuyConfirmDialog>(); }

protected:
    void ReadData() override;
    void BuyStep() override;
};

// After a revive the diamonds could not pay: Yes opens the pay menu's diamond
// panel, No closes (and resumes a survival failure board's countdown).
class IsOpenShopBoardDialog : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::Button> Yes;
    engine::Handle<engine::ui::Button> No;

    void YesOnclick();
    void NoOnclick();

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    static void describe(engine::TypeBuilder<IsOpenShopBoardDialog>& t) {
        t.field("Yes", &IsOpenShopBoardDialog::Yes).field("No", &IsOpenShopBoardDialog::No);
    }

protected:
    void on_create() override;
    void on_update() override;
};

// A diamond pack of the "IAP" table at UIInfo::SelectCPayItemID. No screen
// opens it. Ensure pays the pack's cost and credits its diamonds only when the
// payment succeeds; cancel goes back.
class IsBuyDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Button> cancel;
    engine::Handle<engine::ui::Button> ensure;
    std::vector<GameClient::IAPData*> datas;
    int index = 0;
    GameClient::IAPData* data = nullptr;

    void EnsureButton();
    void CancelButton();

    static void describe(engine::TypeBuilder<IsBuyDialog>& t) {
        t.field("Name", &IsBuyDialog::Name).field("cancel", &IsBuyDialog::cancel).field("ensure", &IsBuyDialog::ensure);
    }

protected:
    void on_create() override;
    void on_enable() override;

private:
    PurchaseBusy busy_;
};

// A list view of diamond packs that makes no entries.
class IAPBoardList : public BaseList {
public:
    engine::Handle<engine::Object> ListItem;
    BaseListItem* AddListItem(const std::any&, int) override { return nullptr; }
    static void describe(engine::TypeBuilder<IAPBoardList>& t) {
        t.base<BaseList>().field("ListItem", &IAPBoardList::ListItem);
    }
};

class IAPBoardListItem : public BaseListItem {
public:
    engine::Handle<engine::ui::Text> Price, Title, DiamondCount;
    engine::Handle<engine::ui::Image> Icon;
    const GameClient::IAPData* Data = nullptr;

    // Title, price, diamonds and the icon "Icon_Diamond_<id>" (ids from 5 up show icon 4).
    void UpdateListItemData(const GameClient::IAPData& data, int index);

    static void describe(engine::TypeBuilder<IAPBoardListItem>& t) {
        t.base<BaseListItem>()
            .field("Price", &IAPBoardListItem::Price)
            .field("Title", &IAPBoardListItem::Title)
            .field("DiamondCount", &IAPBoardListItem::DiamondCount)
            .field("Icon", &IAPBoardListItem::Icon);
    }
};

}  // namespace UI
