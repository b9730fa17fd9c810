/*
 * Keeps one-shot actions in a map sorted by due time and repeating actions in a map sorted by
 * period, and runs them from the frame update. on_update lets a check through once more than
 * checkTime has passed, then handles the one-shot map before the repeating one. Actions may call
 * the add and remove methods while a check runs, so both checks iterate over lists of their own
 * instead of the stored ones.
 */
#include "client/events/utility.h"

#include <exception>
#include <string>

#include "client/core/client.h"
#include "client/util/s_utility.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace {

void Run(const TimerAction& act) {
    try {
        act();
    } catch (const std::exception& e) {
        engine::log::exception(std::string("[Client] Timer action failed: ") + e.what());
    } catch (...) {
        engine::log::exception("[Client] Timer action failed");
    }
}

}  // namespace

void Utility::AddTimer(std::int64_t date, TimerAction act) { listTimer[date].push_back(std::move(act)); }

void Utility::RemoveTimer(std::int64_t date, const TimerAction& act) {
    const auto it = listTimer.find(date);
    if (it == listTimer.end()) return;
    GameClient::RemoveLast(it->second, act);
    if (it->second.empty()) listTimer.erase(it);
}

void Utility::AddUpdateTimer(float time, TimerAction act) {
    const auto it = listUpdateTimer.find(time);
    // A new period starts with a last firing of 0, so a period of 30 added at unscaled time 100
    // fires at the next check.
    if (it == listUpdateTimer.end()) listUpdateTimer.emplace(time, UpdateTimer(std::move(act)));
    else it->second.func.push_back(std::move(act));
}

void Utility::RemoveUpdateTimer(float time, const TimerAction& act) {
    const auto it = listUpdateTimer.find(time);
    if (it == listUpdateTimer.end()) return;
    GameClient::RemoveLast(it->second.func, act);
    if (it->second.func.empty()) listUpdateTimer.erase(it);
}

void Utility::on_update() {
    if (!GameClient::Client::Inited) return;
    const float now = time().unscaled_time();
    if (now - lastUpdateTimer <= checkTime) return;
    lastUpdateTimer = now;
    CheckTimers(SUtility::Stamp_NowDateTime());
    CheckUpdateTimers(now);
}

void Utility::CheckTimers(std::int64_t now) {
    // Actions may add and remove timers: each due time is taken out whole first.
    while (!listTimer.empty() && listTimer.begin()->first <= now) {
        // The first entry is looked up afresh on each pass, so a timer that an action adds for a
        // time not after `now` still runs in this check.
        const std::vector<TimerAction> chain = std::move(listTimer.begin()->second);
        listTimer.erase(listTimer.begin());
        for (const TimerAction& act : chain) Run(act);
    }
}

void Utility::CheckUpdateTimers(float now) {
    // The keys are copied because an action may insert or erase periods; each one is looked up
    // again before use, and a period added by an action waits for the next check.
    std::vector<float> periods;
    for (const auto& [period, timer] : listUpdateTimer) periods.push_back(period);
    for (const float period : periods) {
        const auto it = listUpdateTimer.find(period);
        if (it == listUpdateTimer.end()) continue;
        if (it->second.func.empty()) {
            listUpdateTimer.erase(it);
            continue;
        }
        if (now - it->second.lastUpdateTime <= period) continue;
        // Set before the actions run, as one of them may remove this period and leave `it`
        // dangling.
        it->second.lastUpdateTime = now;
        // With a copy, an action removed by an earlier one in the chain still runs this time.
        const std::vector<TimerAction> chain = it->second.func;
        for (const TimerAction& act : chain) Run(act);
    }
}
