#pragma once
// The goods of the pay screens as the player reads them: store prices, bundle
// prices and the three reward slots that bundle entries and bundle dialogs
// share.
#include <span>
#include <string>
#include <vector>

#include "client/data/item_data.h"
#include "engine/scene/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace GameClient {
class IAPProduct;
struct SpreeData;
}  // namespace GameClient

namespace UI {

// The shortest decimal text that reads back as `value` (6 -> "6", 0.99 -> "0.99").
std::string ShortestDecimal(float value);
// A store product's price: "￥" and the yuan price in simplified Chinese, else
// "$ " and the dollar price (traditional Chinese and English both show dollars).
std::string ProductPrice(const GameClient::IAPProduct& product);
// A bundle's price: the text of "UI_PAYSPREELISTITEM_UPDATEINFO" when it is
// free, else its price and the text of "UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO".
std::string SpreePrice(const GameClient::SpreeData& spree);

// The picture of an item by its kind: "<atlas>/<sprite>", empty for a kind
// that keeps the slot's picture.
std::string RewardSprite(std::int32_t itemId);
// Fills slot i (i < 3 and below every list's size) from award i: the item's
// name, "x<amount>" and its picture. Slots beyond the awards keep what they show.
void SetRewardData(const std::vector<GameClient::AwardItem>& awards,
                   std::span<const engine::Handle<engine::ui::Image>> images,
                   std::span<const engine::Handle<engine::ui::Text>> names,
                   std::span<const engine::Handle<engine::ui::Text>> counts);

// Text shown in a control when it exists (and differs).
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value);

}  // namespace UI
