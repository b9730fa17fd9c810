/*
 * Refills the player's daily counters once the calendar day has changed and keeps them in the
 * settings. Start-up waits for the end of the frame, loads the stored values and then registers a
 * one-second check; that check, a loss of focus and quitting all lead to isTomorrow, which
 * compares today's midnight with the stored day-end stamp.
 */
#include "services/ads/tomorrow_refresh.h"

#include "client/core/client.h"
#include "client/events/utility.h"
#include "client/util/s_utility.h"
#include "foundation/security/player_prefs_aes.h"

namespace GameClient {

using KorviPlugin::Security::PlayerPrefsAES;

void TomorrowRefresh::on_start() { start_routine(StartLater()); }

engine::Routine TomorrowRefresh::StartLater() {
    co_await engine::end_of_frame();
    Init();
    if (Utility* timers = Utility::Ins()) {
        timers->AddUpdateTimer(1.0f, {this, &TomorrowRefresh::CheckDay});
        // Tells on_destroy that there is a timer to remove; the object can be destroyed before
        // this routine gets here.
        timerAdded_ = true;
    }
}

void TomorrowRefresh::on_destroy() {
    // The timer service outlives a language switch; it must not call a destroyed service.
    if (timerAdded_)
        if (Utility* timers = Utility::Ins()) timers->RemoveUpdateTimer(1.0f, {this, &TomorrowRefresh::CheckDay});
}

void TomorrowRefresh::Init() {
    // Loading comes before isTomorrow, whose refill saves IsNoADS too and would otherwise
    // overwrite a stored true with false.
    IsNoADS = PlayerPrefsAES::GetBool("IsNoADS", false);
    TodayTime235959 = PlayerPrefsAES::GetLong("TodayTime235959", 0);
    UpWeaponNums = PlayerPrefsAES::GetInt("UpWeaponNums", UP_WEAPON_MAX_NUMS);
    BuyPropNums = PlayerPrefsAES::GetInt("BuyPropNums", BUY_PROP_MAX_NUMS);
    isTomorrow();
}

bool TomorrowRefresh::isTomorrow() {
    // The stamp is the last second of the counters' day, so today's midnight passes it only on a
    // later day. A first run has stamp 0 and refills at once.
    if (SUtility::Stamp_Today_00_00_00() < TodayTime235959) return false;
    UpWeaponNums = UP_WEAPON_MAX_NUMS;
    BuyPropNums = BUY_PROP_MAX_NUMS;
    TodayTime235959 = SUtility::Stamp_Today_23_59_59();
    Save();
    return true;
}

void TomorrowRefresh::Save() {
    PlayerPrefsAES::SetLong("TodayTime235959", TodayTime235959);
    PlayerPrefsAES::SetBool("IsNoADS", IsNoADS);
    PlayerPrefsAES::SetInt("UpWeaponNums", UpWeaponNums);
    PlayerPrefsAES::SetInt("BuyPropNums", BuyPropNums);
    // Before start-up has read the save file the player's records are empty:
    // writing them then would replace the player's save with a blank one.
    if (Client::Inited) Client::Save(true);
}

void TomorrowRefresh::OnRefreshInfo() {
    UpWeaponNums = UP_WEAPON_MAX_NUMS;
    BuyPropNums = BUY_PROP_MAX_NUMS;
    Save();
}

void TomorrowRefresh::RefreshEveryGame() {
    FreePropNums = FREE_PROP_NUMS;
    Atk_Up_Percent = 1;
    Hp_Up_Percent = 1;
}

void TomorrowRefresh::CloseDay() {
    // Must come first: stamping today beforehand would hide a day change and skip the refill.
    isTomorrow();
    TodayTime235959 = SUtility::Stamp_Today_23_59_59();
    Save();
}

void TomorrowRefresh::on_application_focus(bool focused) {
    if (!focused) CloseDay();
}

void TomorrowRefresh::on_application_quit() { CloseDay(); }

}  // namespace GameClient
