#pragma once
// The purchase roads the pay boards and their confirmation dialogs share, and
// the busy flag that makes each purchase happen once.
//
// A purchase runs from the press to its outcome: coin packs settle at once
// (diamonds taken or refused), store products when the host's payment and the
// service answer, bundles when the payment outside the game reports back
// through the bundle's CostInfo. Meanwhile PurchaseBusy refuses further
// presses and keeps the buy control non-interactable, so a double click buys
// once; each road also grants at most once for one press, so a doubled
// completion from a provider grants nothing more.
#include <functional>

#include "engine/scene/handle.h"
#include "engine/ui/selectable.h"
#include "services/pay/iap_product.h"

namespace GameClient {
struct CashData;
struct SpreeData;
}  // namespace GameClient

namespace UI {

class PurchaseBusy {
public:
    bool Busy() const { return busy_; }
    // False (and nothing changes) while a purchase runs; otherwise marks one
    // running and makes `control` non-interactable until End.
    bool Begin(engine::ui::Selectable* control = nullptr);
    void End();

private:
    bool busy_ = false;
    engine::Handle<engine::ui::Selectable> control_;
};

// The sound of the pay screens (nothing without the sound controller).
void PlayBuySound();
void PlayErrorSound();
void PlayCloseSound();
// The notice tip with a text; the common tip dialog with a text ("\n" written
// as backslash-n in the string tables becomes a line break).
void ShowNotice(const std::string& text);
void ShowCommonTip(const std::string& text);
// The menu top bar's balances, when it exists.
void RefreshTopBoard();

// Takes the pack's price in diamonds and adds its coins (not counted as coins
// earned in play); false, with nothing taken, when the diamonds fall short.
bool BuyCoinPack(const GameClient::CashData& pack);

// Buys one of the product through the host's payment. `done` gets whether
// the paid results were granted; a failed, cancelled or empty purchase shows
// the common tip "UI_COMMONTIPDIALOG_ONDISABLE". `done` runs once.
void BuyProduct(const GameClient::IAPProduct& product, std::function<void(bool granted)> done);

// Requests the bundle's cost. On success the contents become the shared
// reward list and are granted, and a once-only bundle is marked bought
// ("HasBuySpree" + pay code); `done` then gets true. On failure or cancel
// `done` gets false. `done` runs once. A free bundle's cost succeeds at once.
void BuySpree(GameClient::SpreeData& spree, std::function<void(bool success)> done);
// The grant and mark of a bundle paid for (the shared part of BuySpree).
void GrantSpree(const GameClient::SpreeData& spree);

}  // namespace UI
