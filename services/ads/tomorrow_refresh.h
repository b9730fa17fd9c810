#pragma once
// The daily limits: free weapon upgrades and free props by video, refilled at
// local midnight (checked at start, every second, on focus loss and at quit);
// the no-ads flag bought with any purchase; the per-run bonuses of the
// survival surprise box. The day's counters and the flag are stored
// (encrypted settings) by Save, which also writes the save file once the
// client has started up.
#include <cstdint>

#include "client/core/singleton.h"
#include "engine/scene/routine.h"

namespace GameClient {

class TomorrowRefresh : public Singleton<TomorrowRefresh> {
public:
    static constexpr std::int32_t FREE_PROP_NUMS = 5;
    static constexpr std::int32_t UP_WEAPON_MAX_NUMS = 3;
    static constexpr std::int32_t BUY_PROP_MAX_NUMS = 5;

    // Damage factor of the current run for characters other than heroes.
    float Atk_Up_Percent = 1;
    // Maximum-HP factor of the current run.
    float Hp_Up_Percent = 1;
    // No advertisements except rewarded videos; never cleared once set.
    bool IsNoADS = false;
    // Free props left in the current run.
    std::int32_t FreePropNums = 0;
    // Free weapon upgrades by video left today.
    std::int32_t UpWeaponNums = 0;
    // Free sub-weapon props by video left today.
    std::int32_t BuyPropNums = 0;
    // Unix seconds of 23:59:59 local time of the day the counters belong to.
    std::int64_t TodayTime235959 = 0;

    // Reads the stored values, then isTomorrow.
    void Init();
    // True (and the day's counters refilled and saved) when a new day has begun.
    bool isTomorrow();
    void Save();
    // Refills the day's counters and saves.
    void OnRefreshInfo();
    // Resets the run's free props and bonuses (nothing stored).
    void RefreshEveryGame();

protected:
    void on_start() override;
    void on_application_focus(bool focused) override;
    void on_application_quit() override;
    void on_destroy() override;

private:
    engine::Routine StartLater();
    // The timer service's once-a-second check.
    void CheckDay() { isTomorrow(); }
    // Checks the day, then stamps the counters with today and saves.
    void CloseDay();
    bool timerAdded_ = false;
};

}  // namespace GameClient
