/*
 * Gives bonuses, opener-supplied actions and diamonds in return for a watched video or a diamond
 * price. A finished video only raises isRefresh, and the component's on_update lowers it and
 * grants; a diamond payment grants within the press itself. In the dialogs both ways meet in
 * GetReward, where granted_ lets the first one through and turns later ones away. BtnWatchVideo
 * has no such latch and grants once for each raised flag it finds.
 */
#include "menus/rewards/video_dialogs.h"

#include <random>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "menus/pay/pay_goods.h"
#include "menus/pay/purchases.h"
#include "menus/rewards/buy_success_tip.h"
#include "services/ads/mod_ads.h"
#include "services/ads/time_counter.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/spree/shop_screens.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"
#include "ui/toolkit/event_trigger_listener.h"

namespace UI {
namespace {

// Plays a video when one is ready; its completion sets the flag through `done`.
void PlayVideo(std::function<void()> done) {
    // Without a ready video the player gets a notice and done is dropped uncalled, so the caller's
    // flag stays down.
    GameClient::ModAds* ads = GameClient::Client::Ads();
    if (!ads || !ads->IsVideoAdsReady()) {
        ShowNotice(LocalizedUtil::t("UI_AdvertisingIsNotReady"));
        return;
    }
    ads->ShowVideoAds(std::move(done));
}

// Takes the price; false (with the notice, nothing taken) when the diamonds fall short.
bool PayDiamonds(std::int32_t price) {
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    // A balance equal to the price is enough: at a price of 200, 200 diamonds pay and 199 bring
    // the notice.
    if (!player || player->Diamond < price) {
        ShowNotice(LocalizedUtil::t("UI_HERODETAIL_ONBUY_2"));
        return false;
    }
    return player->UseDiamond(price);
}

void CloseDialog() {
    if (MainUIController* ui = MainUIController::Instance()) ui->CloseDialogButton();
}

// T is deduced from both owner and action, so they must name the same class. That is why the base
// dialog binds Ads and the derived one binds its own Cost.
template <class T>
void Bind(const engine::Handle<engine::ui::Button>& button, T* owner, void (T::*action)()) {
    if (engine::ui::Button* b = button.get())
        b->on_click.add([self = engine::Handle<T>(owner), action] {
            if (T* o = self.get()) (o->*action)();
        });
}

}  // namespace

// --- SurpriseBoxDialog ---

void SurpriseBoxDialog::on_create() {
    Bind(Cost, this, &SurpriseBoxDialog::BtnCost);
    Bind(Ads, this, &SurpriseBoxDialog::BtnAds);
    // The kind is drawn once per dialog object; enabling it again resets the flags but keeps the
    // kind.
    ShowReward();
}

void SurpriseBoxDialog::on_enable() {
    granted_ = false;
    // A flag left from an earlier opening would otherwise grant in this one.
    isRefresh = false;
}

void SurpriseBoxDialog::ShowReward() {
    static std::mt19937 random{std::random_device{}()};
    // The range matches SurpriseBoxType, and the number also picks the text and icon. A draw of 3
    // gives HpLimitUP, "SurpriseBox_3" and "Icon_SurpriseBox_3".
    const int type = std::uniform_int_distribution<int>(1, 3)(random);
    boxType = static_cast<SurpriseBoxType>(type);
    SetText(txtDes, LocalizedUtil::t("SurpriseBox_" + std::to_string(type)));
    if (engine::ui::Image* icon = imgIcon.get())
        icon->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Menu),
                                                 "Icon_SurpriseBox_" + std::to_string(type)));
    SetText(txtCost, std::to_string(DIAMOND_COST));
}

void SurpriseBoxDialog::BtnCost() {
    // Tested before paying: GetReward would turn a second press away only after its diamonds were
    // gone.
    if (granted_) return;
    if (PayDiamonds(DIAMOND_COST)) GetReward();
}

void SurpriseBoxDialog::BtnAds() {
    if (granted_) return;
    PlayVideo([self = engine::Handle<SurpriseBoxDialog>(this)] {
        if (SurpriseBoxDialog* d = self.get()) d->isRefresh = true;
    });
}

void SurpriseBoxDialog::on_update() {
    if (!isRefresh) return;
    isRefresh = false;
    GetReward();
}

void SurpriseBoxDialog::GetReward() {
    if (granted_) return;
    granted_ = true;
    GameClient::TomorrowRefresh* bonus = GameClient::TomorrowRefresh::Ins();
    Games::GameManager* manager = Games::GameManager::Ins();
    switch (boxType) {
        case SurpriseBoxType::HpLimitUP:
            if (bonus) {
                // Boxes add up, and the manager is given the new total, not the step: 0.1 becomes
                // 0.2 and 0.2 is passed on.
                bonus->Hp_Up_Percent += 0.1f;
                if (manager) manager->UI_UpHpLimit(bonus->Hp_Up_Percent);
            }
            break;
        case SurpriseBoxType::Atk:
            if (bonus) bonus->Atk_Up_Percent += 0.1f;
            break;
        case SurpriseBoxType::HP:
            // A cure is applied at once and leaves nothing in bonus, so without a running manager
            // it has no effect.
            if (manager) manager->UI_Cure(500);
            break;
    }
    GameClient::ShopScreens::Current().UpdateGamePlayBoard();
    CloseDialog();
}

// --- VideoRewardDialog ---

void VideoRewardDialog::on_create() { Bind(Ads, this, &VideoRewardDialog::BtnAds); }

void VideoRewardDialog::BtnAds() {
    if (granted_) return;
    PlayVideo([self = engine::Handle<VideoRewardDialog>(this)] {
        if (VideoRewardDialog* d = self.get()) d->isRefresh = true;
    });
}

void VideoRewardDialog::on_update() {
    if (!isRefresh) return;
    isRefresh = false;
    GetReward();
    CloseSelf();
}

void VideoRewardDialog::GetReward() {
    if (granted_) return;
    granted_ = true;
    // Has to run while the dialog is still open, because on_disable clears Action. An opening
    // without an Action still counts as spent.
    if (Action) Action();
    GameClient::ShopScreens::Current().UpdateGamePlayBoard();
}

void VideoRewardDialog::CloseSelf() { CloseDialog(); }

void AdUnlockHeroDialog::on_create() {
    ins_ = engine::Handle<AdUnlockHeroDialog>(this);
    // The override replaces the base's on_create, so without this call the Ads button would stay
    // unbound.
    VideoRewardDialog::on_create();
    Bind(Cost, this, &AdUnlockHeroDialog::BtnCost);
}

void AdUnlockHeroDialog::on_destroy() {
    if (ins_.get() == this) ins_.reset();
}

void AdUnlockHeroDialog::BtnCost() {
    if (granted_) return;
    // A refused payment returns with granted_ still false, so the player can still watch the
    // video.
    if (!PayDiamonds(DIAMOND_COST)) return;
    GetReward();
    CloseSelf();
}

void FreeUpWeaponDialog::on_create() {
    ins_ = engine::Handle<FreeUpWeaponDialog>(this);
    VideoRewardDialog::on_create();
}

void FreeUpWeaponDialog::on_destroy() {
    if (ins_.get() == this) ins_.reset();
}

// --- BtnWatchVideo ---

void BtnWatchVideo::on_start() {
    // Assigned, not added: this replaces any click handler the listener held before.
    EventTriggerListener::GetListener(object()).onPointerClick = [self = engine::Handle<BtnWatchVideo>(this)](
                                                                     engine::Object&) {
        if (BtnWatchVideo* b = self.get()) b->onClick();
    };
}

void BtnWatchVideo::onClick() {
    PlayVideo([self = engine::Handle<BtnWatchVideo>(this)] {
        if (BtnWatchVideo* b = self.get()) b->isRefresh = true;
    });
}

void BtnWatchVideo::on_update() {
    if (!isRefresh) return;
    isRefresh = false;
    GameClient::ModAds* ads = GameClient::Client::Ads();
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (player && ads) player->GetDiamond(ads->WatchVideoReward);
    // Saved after the diamonds are added, so the save holds the new balance.
    GameClient::Client::Save(true);
    RefreshTopBoard();
    // The one point where BtnWatchVideoOk differs: it closes its dialog, and only after the grant.
    if (ClosesDialog()) CloseDialog();
    if (ads) {
        if (GameClient::TimeCounter* counter = GameClient::TimeCounter::Ins) counter->ColdTime = float(ads->ColdTime);
        ads->isCanWatchVideo = false;
    }
    // The tip names the usual reward, whatever the configured amount.
    if (BuySuccessTip* tips = BuySuccessTip::Ins()) tips->ShowSingleTip(GameClient::AwardItem("101|80"));
}

// --- WatchVideoDialog ---

void WatchVideoDialog::on_enable() {
    const GameClient::ModAds* ads = GameClient::Client::Ads();
    // Without the ads module the text falls back to 80, the amount the tip after a video also
    // names.
    SetText(tipText, LocalizedUtil::t("WATCHVIDEODIALOG_ONENABLE") + "  " +
                         std::to_string(ads ? ads->WatchVideoReward : 80) +
                         LocalizedUtil::t("WATCHVIDEODIALOG_ONENABLE_1"));
}

}  // namespace UI
