#pragma once
// The timer service: actions run once at a Unix time, or repeatedly at a
// period of unscaled time. Timers are checked at most once per second, and only
// once the client has started up; a repeating timer therefore fires at the first
// check after more than its period has passed.
//
// A one-shot timer is taken out before its actions run, so an action that
// throws (logged) cannot make it fire again; a throwing action does not keep the
// other actions or the repeating check from running.
#include <cstdint>
#include <map>
#include <vector>

#include "client/core/singleton.h"
#include "client/events/bound_action.h"

using TimerAction = GameClient::BoundAction<void()>;

class UpdateTimer {
public:
    explicit UpdateTimer(TimerAction act) : func{std::move(act)} {}

    // Unscaled time of the last firing (0 at creation).
    float lastUpdateTime = 0;
    std::vector<TimerAction> func;
};

class Utility : public Singleton<Utility> {
public:
    // Runs `act` at the Unix time `date` (seconds); actions of one time run in the order added.
    void AddTimer(std::int64_t date, TimerAction act);
    // Removes the last equal action of that time; the time goes when its chain is empty.
    void RemoveTimer(std::int64_t date, const TimerAction& act);
    // Runs `act` every `time` seconds; actions of one period share its last firing time.
    void AddUpdateTimer(float time, TimerAction act);
    // Removes the last equal action of that period; the period goes when its chain is empty.
    void RemoveUpdateTimer(float time, const TimerAction& act);

    std::size_t TimerCount() const { return listTimer.size(); }
    std::size_t UpdateTimerCount() const { return listUpdateTimer.size(); }

protected:
    void on_update() override;

private:
    // One-shot timers due at `now` (Unix seconds), earliest first.
    void CheckTimers(std::int64_t now);
    // Repeating timers whose period has passed at the unscaled time `now`.
    void CheckUpdateTimers(float now);

    std::map<std::int64_t, std::vector<TimerAction>> listTimer;
    std::map<float, UpdateTimer> listUpdateTimer;
    float checkTime = 1;
    float lastUpdateTimer = 0;
};
