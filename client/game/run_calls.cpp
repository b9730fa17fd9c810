/*
 * Looks the service module up on each call; RunShowPoint is cast to ShowPoint by number, so the
 * values of the two enums must agree.
 */
#include "client/game/run_calls.h"

#include "client/core/client.h"
#include "services/ads/mod_ads.h"
#include "services/spree/mod_spree.h"

namespace GameClient {

void ShowInterAds() {
    if (ModAds* ads = Client::Ads()) ads->ShowInterAds();
}

bool VideoAdsReady() {
    const ModAds* ads = Client::Ads();
    return ads && ads->IsVideoAdsReady();
}

void ArriveShowPoint(RunShowPoint point) {
    if (ModSpree* spree = Client::Spree()) spree->OnArriveShowPoint(static_cast<ShowPoint>(point));
}

}  // namespace GameClient
