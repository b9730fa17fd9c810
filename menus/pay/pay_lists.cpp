/*
 * Fills the entries of the three pay lists. Data arrives as a std::any holding a pointer;
 * UpdateData unpacks it and hands the object to the typed UpdateInfo, which writes the texts,
 * pictures and hot mark. Selection is kept apart from the data, as the active state of the mark
 * object.
 */
#include "menus/pay/pay_lists.h"

#include "engine/ui/selectable.h"
#include "menus/pay/pay_goods.h"
#include "services/pay/iap_product.h"
#include "services/spree/mod_cash.h"
#include "services/spree/spree_data.h"
#include "ui/sound/audio_controller.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI {

void PayListItem::on_create() {
    if (auto* button = get_component<engine::ui::Button>())
        button->on_click.add([] {
            if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_CommonButton);
        });
}

void PayListItem::Mark(bool on) {
    if (engine::Object* mark = SelectMark.get()) mark->set_active(on);
}

// The mark itself is the only record of the selection, so an entry without a mark reports false
// even after Select.
bool PayListItem::Selected() const {
    const engine::Object* mark = SelectMark.get();
    return mark && mark->active_self();
}

void PayListItem::ShowHot(bool hot) {
    if (engine::Object* mark = isHot.get()) mark->set_active(hot);
}

namespace {

void SetIcon(const engine::Handle<engine::ui::Image>& icon, const std::string& sprite) {
    if (engine::ui::Image* image = icon.get())
        image->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Menu), sprite));
}

}  // namespace

void PayMoneyListItem::UpdateData(const std::any& data) {
    // any_cast matches the exact type: the any must hold a const CashData*, and a plain CashData*
    // would not match. A mismatch or a null pointer leaves the entry unchanged. Passing Index back
    // in keeps the entry's position on a refresh.
    if (const auto* pack = std::any_cast<const GameClient::CashData*>(&data); pack && *pack) UpdateInfo(**pack, Index);
}

void PayMoneyListItem::UpdateInfo(const GameClient::CashData& data, int index) {
    Index = index;
    SetText(Name, data.Name);
    SetIcon(Icon, data.Icon);
    SetText(Money, std::to_string(data.Price));
    ShowHot(data.IsHot);
}

void PayDiamondListItem::UpdateData(const std::any& data) {
    if (const auto* product = std::any_cast<const GameClient::IAPProduct*>(&data); product && *product)
        UpdateInfo(**product, Index);
}

void PayDiamondListItem::UpdateInfo(const GameClient::IAPProduct& data, int index) {
    Index = index;
    SetText(Name, data.Name);
    SetIcon(Icon, data.ImgName);
    SetText(Money, ProductPrice(data));
    // Store products have no hot state here, so the mark is switched off explicitly in case the
    // entry starts with it visible.
    ShowHot(false);
}

void PaySpreeListItem::UpdateData(const std::any& data) {
    if (const auto* spree = std::any_cast<const GameClient::SpreeData*>(&data); spree && *spree)
        UpdateInfo(**spree, Index);
}

void PaySpreeListItem::UpdateInfo(const GameClient::SpreeData& data, int index) {
    Index = index;
    SetText(Name, data.SpreeName);
    ShowHot(data.IsHot);
    // Slots past the bundle's contents are not cleared, so a bundle with two rewards leaves the
    // third slot as it was.
    SetRewardData(data.Contents, RewardImg, RewardName, RewardCount);
    SetText(Money, SpreePrice(data));
}

}  // namespace UI
