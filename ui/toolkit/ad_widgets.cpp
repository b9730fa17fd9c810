/*
 * Ties advertisements to the enabled state of widgets: enabling one schedules its ad, and
 * disabling it cancels what is still pending. The interstitial waits on the shared Utility timers,
 * while the float and native ads use the component's own delayed calls and are also hidden on
 * disabling. A missing ad service, config or timer service is skipped silently.
 */
#include "ui/toolkit/ad_widgets.h"

#include "client/core/client.h"
#include "client/events/utility.h"
#include "client/util/s_utility.h"
#include "engine/base/log.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/mod_ads.h"
#include "services/config/mod_config.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

constexpr float kAdDelaySeconds = 0.1f;  // the widget has been laid out by then

const engine::Camera* InterfaceCamera() {
    MainUIController* ui = MainUIController::Instance();
    return ui ? ui->UICamera.get() : nullptr;
}

}  // namespace

void InternalADUtils::on_enable() {
    const GameClient::ModConfig* config = GameClient::Client::Config();
    // Enabled at second 1000 with an ADInterval of 30, the ad is due at 1030; without a config it
    // is due at 1000.
    startTime = SUtility::Stamp_NowDateTime() + (config ? config->ADInterval : 0);
    if (Utility* timers = Utility::Ins()) timers->AddTimer(startTime, {this, &InternalADUtils::ShowInternalAD});
}

void InternalADUtils::on_disable() {
    // The timer is identified by the same time and callback it was added with, so startTime has to
    // keep its value while the widget is enabled.
    if (Utility* timers = Utility::Ins()) timers->RemoveTimer(startTime, {this, &InternalADUtils::ShowInternalAD});
}

void InternalADUtils::ShowInternalAD() {
    if (GameClient::ModAds* ads = GameClient::Client::Ads()) ads->ShowInterAds();
    engine::log::warning("弹出插屏广告...");
}

void ShowFloatAds::on_enable() {
    call_later(kAdDelaySeconds, [this] { showAd(); });
}

void ShowFloatAds::showAd() {
    if (GameClient::ModAds* ads = GameClient::Client::Ads())
        ads->ShowFloat(dynamic_cast<const engine::ui::RectTransform*>(&transform()), InterfaceCamera(), "");
}

void ShowFloatAds::on_disable() {
    // Cancelling comes first: a widget disabled within the first 0.1 seconds still has showAd
    // waiting, which would otherwise bring the ad up after it was hidden.
    cancel_all_calls();
    if (GameClient::ModAds* ads = GameClient::Client::Ads()) ads->HideFloat();
}

void ShowNativeAds::on_enable() {
    call_later(kAdDelaySeconds, [this] { showAd(); });
}

void ShowNativeAds::showAd() {
    if (GameClient::ModAds* ads = GameClient::Client::Ads())
        ads->ShowNative(dynamic_cast<const engine::ui::RectTransform*>(&transform()), InterfaceCamera(), "");
}

void ShowNativeAds::on_disable() {
    cancel_all_calls();
    if (GameClient::ModAds* ads = GameClient::Client::Ads()) ads->HideNative();
}

}  // namespace UI
