#pragma once
// Advertisements through the host, initialised in the second start-up phase.
#include "client/core/client_module.h"

namespace GameClient {

class ModAds : public ClientModule {
public:
    // Asks the host for an interstitial advertisement at the placement "default";
    // the host's answers are ignored. Until the host bridge is here the request
    // is logged and counted.
    void ShowInterAds();
    int InterAdsRequests() const { return interAdsRequests_; }

private:
    int interAdsRequests_ = 0;
};

}  // namespace GameClient
