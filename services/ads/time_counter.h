#pragma once
// Counts the main menu's video cool-down down, also across runs (the time since
// the last quit is taken off at the next start), and totals the play time.
// Stored (encrypted settings): "ColdTime" and "TotalPlayTime" every 10 s and at
// quit, "ColdTime" 0 when the cool-down ends, "ExitTime" at quit. A counter
// destroyed without a quit (a language switch) stores the same as at quit.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace GameClient {

class TimeCounter : public engine::Component {
public:
    static inline TimeCounter* Ins = nullptr;

    // Remaining cool-down in seconds; a screen that starts one sets it and clears ModAds::isCanWatchVideo.
    float ColdTime = 0;
    // Seconds to the next store of the counters.
    float saveTime = 10;
    // The remaining cool-down as "MM : SS".
    std::string ColdTimeStr;
    // Total play time over all runs, seconds.
    float TotalPlayTime = 0;
    // Seconds since 1970 of the last quit and of this start.
    std::int32_t ExitTimeStamp = 0;
    std::int32_t NowTimeStamp = 0;

    // Whole minutes and whole remaining seconds, two digits at least, joined by " : ".
    static std::string FormatColdTime(float seconds);

protected:
    void on_create() override;
    void on_update() override;
    void on_application_quit() override;
    void on_destroy() override;

private:
    // Tells the ads module whether a video may be watched now.
    void ApplyToAds() const;
    // Stores the counters and the time of leaving.
    void StoreAtExit() const;
};

}  // namespace GameClient
