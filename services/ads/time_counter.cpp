/*
 * Restores the cool-down and the play time from PlayerPrefsAES, counts them frame by frame and
 * stores them again. ModAds::isCanWatchVideo links it to the ads module: the cool-down runs only
 * while that flag is false, and reaching zero sets it true.
 */
#include "services/ads/time_counter.h"

#include <cmath>

#include "client/core/client.h"
#include "client/util/s_utility.h"
#include "engine/base/number_text.h"
#include "engine/scene/time.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/ads/mod_ads.h"

namespace GameClient {

using KorviPlugin::Security::PlayerPrefsAES;

// 299.7 seconds give "04 : 59"; negative input counts as 0, and from 100 minutes on the first
// number grows wider.
std::string TimeCounter::FormatColdTime(float seconds) {
    const auto whole = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0f)));
    return engine::format_decimal(whole / 60, 2) + " : " + engine::format_decimal(whole % 60, 2);
}

void TimeCounter::on_create() {
    Ins = this;
    ExitTimeStamp = PlayerPrefsAES::GetInt("ExitTime", 0);
    NowTimeStamp = static_cast<std::int32_t>(SUtility::Stamp_NowDateTime());
    ColdTime = PlayerPrefsAES::GetFloat("ColdTime", 0);
    TotalPlayTime = PlayerPrefsAES::GetFloat("TotalPlayTime", 0);
    // Widened to 64 bits so the subtraction cannot overflow. A stored 299 after 100 seconds away
    // leaves 199; a clock set back gives a negative value and takes nothing off.
    const std::int64_t away = std::int64_t{NowTimeStamp} - ExitTimeStamp;
    if (away >= 1) ColdTime -= static_cast<float>(away);
    if (ColdTime <= 0 && PlayerPrefsAES::GetFloat("ColdTime", 0) != 0) {
        // The cool-down ran out while the game was closed.
        ColdTime = 0;
        PlayerPrefsAES::SetFloat("ColdTime", 0);
    }
    // With no stored values ExitTime is 0, so the time away is huge and ColdTime falls far below
    // zero; this brings it back to 0.
    ColdTime = std::max(ColdTime, 0.0f);
    ApplyToAds();
}

void TimeCounter::ApplyToAds() const {
    // Only blocks videos; on_update is what allows them again.
    if (ModAds* ads = Client::Ads(); ads && ColdTime > 0) ads->isCanWatchVideo = false;
}

void TimeCounter::on_update() {
    const float dt = time().delta_time();
    TotalPlayTime += dt;
    if (ModAds* ads = Client::Ads(); ads && !ads->isCanWatchVideo) {
        ColdTime -= dt;
        ColdTimeStr = FormatColdTime(ColdTime);
        if (ColdTime <= 0) {
            PlayerPrefsAES::SetFloat("ColdTime", 0);
            ads->isCanWatchVideo = true;
        }
    }
    saveTime -= dt;
    if (saveTime <= 0) {
        PlayerPrefsAES::SetFloat("ColdTime", ColdTime);
        PlayerPrefsAES::SetFloat("TotalPlayTime", TotalPlayTime);
        // Starts afresh instead of adding 10, so one long frame causes a single store.
        saveTime = 10;
    }
}

void TimeCounter::on_application_quit() { StoreAtExit(); }

void TimeCounter::StoreAtExit() const {
    PlayerPrefsAES::SetFloat("ColdTime", ColdTime);
    PlayerPrefsAES::SetFloat("TotalPlayTime", TotalPlayTime);
    PlayerPrefsAES::SetInt("ExitTime", static_cast<std::int32_t>(SUtility::Stamp_NowDateTime()));
}

void TimeCounter::on_destroy() {
    // A language switch destroys the counter without a quit: the next one must
    // resume from now, not from the last quit.
    StoreAtExit();
    // A counter created before this one was destroyed keeps its place.
    if (Ins == this) Ins = nullptr;
}

}  // namespace GameClient
