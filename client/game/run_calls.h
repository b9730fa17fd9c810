#pragma once
// The platform calls level play makes at fixed points of a run: an
// interstitial advertisement after a teleport, and the bundle service's show
// points (the start of a mode, the start and the clear of a boss level). They
// forward to the client's service modules; without them they do nothing.
#include <cstdint>

namespace GameClient {

// The show points level play reports (their numbers as stored).
enum class RunShowPoint : std::int32_t { GameModStart = 2, BossLevelStart = 4, BossClear = 5, Survival = 6 };

void ShowInterAds();
void ArriveShowPoint(RunShowPoint point);
// A rewarded video can be shown now.
bool VideoAdsReady();

}  // namespace GameClient
