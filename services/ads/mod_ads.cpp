#include "services/ads/mod_ads.h"

#include "engine/base/log.h"

namespace GameClient {

void ModAds::ShowInterAds() {
    ++interAdsRequests_;
    engine::log::info("[AdModule]: interstitial requested at default");
}

}  // namespace GameClient
