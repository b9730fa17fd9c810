/*
 * Turns products, bundles and item ids into the texts and pictures that pay entries show. Prices
 * become strings with a currency sign or a localized text, and an item's type picks a sprite path.
 * SetRewardData joins these steps for a bundle's reward slots, writing through SetText, which
 * skips missing controls.
 */
#include "menus/pay/pay_goods.h"

#include <algorithm>
#include <charconv>

#include "client/core/client.h"
#include "client/data/mod_item.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_util.h"
#include "services/pay/iap_product.h"
#include "services/spree/spree_data.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI {

std::string ShortestDecimal(float value) {
    char buffer[32];
    // Converting as a float matters: widened to double first, 0.99f would print its rounding
    // digits instead of "0.99".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string ProductPrice(const GameClient::IAPProduct& product) {
    if (KorviPlugin::Localization::Localization::Language() == KorviPlugin::Localization::LanguageEnum::zh)
        return "￥" + ShortestDecimal(product.CNPrice);
    return "$ " + ShortestDecimal(product.USPrice);
}

std::string SpreePrice(const GameClient::SpreeData& spree) {
    if (spree.CostInfo.PayValue == 0) return LocalizedUtil::t("UI_PAYSPREELISTITEM_UPDATEINFO");
    return std::to_string(spree.CostInfo.PayValue) + LocalizedUtil::t("UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO");
}

// An unknown id gives an empty path too, the same as a type without a picture. Weapon sprites
// carry the item id at the end of their name.
std::string RewardSprite(std::int32_t itemId) {
    const GameClient::ModItem* items = GameClient::Client::Item();
    const GameClient::ItemData* row = items ? items->Item(itemId) : nullptr;
    if (!row) return {};
    switch (row->Type) {
        case GameClient::ItemType::Coin: return "Atlas_Menu/Icon_PayDiamond_Coin_4";
        case GameClient::ItemType::Diamond: return "Atlas_Menu/Icon_PayDiamond_Demain_3";
        case GameClient::ItemType::MainWeapon: return "Atlas_Game/Icon_ShopBoard_MainWeapon_" + std::to_string(itemId);
        case GameClient::ItemType::SubWeapon:
        case GameClient::ItemType::MagicWeapon: return "Atlas_Game/Icon_Skill_" + std::to_string(itemId);
        default: return {};
    }
}

void SetRewardData(const std::vector<GameClient::AwardItem>& awards,
                   std::span<const engine::Handle<engine::ui::Image>> images,
                   std::span<const engine::Handle<engine::ui::Text>> names,
                   std::span<const engine::Handle<engine::ui::Text>> counts) {
    const GameClient::ModItem* items = GameClient::Client::Item();
    // The shortest list sets the limit, so no index runs past an end: five awards with three
    // images, three names and two counts fill two slots.
    const std::size_t slots = std::min({awards.size(), std::size_t(3), images.size(), names.size(), counts.size()});
    for (std::size_t i = 0; i < slots; ++i) {
        const GameClient::AwardItem& award = awards[i];
        const GameClient::ItemData* row = items ? items->Item(award.ItemID) : nullptr;
        // An item without a row gets a blank name but still shows its amount, and its picture
        // stays as it was.
        SetText(names[i], row ? row->Name : std::string());
        SetText(counts[i], "x" + std::to_string(award.Amount));
        const std::string sprite = RewardSprite(award.ItemID);
        if (engine::ui::Image* image = images[i].get(); image && !sprite.empty()) {
            // Each non-empty RewardSprite path holds one slash, so
            // "Atlas_Menu/Icon_PayDiamond_Coin_4" splits into atlas "Atlas_Menu" and sprite
            // "Icon_PayDiamond_Coin_4".
            const std::size_t slash = sprite.find('/');
            image->set_sprite(AtlasManager::GetSprite(sprite.substr(0, slash), sprite.substr(slash + 1)));
        }
    }
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->set_text(value);
}

}  // namespace UI
