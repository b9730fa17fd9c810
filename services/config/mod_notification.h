#pragma once
// The two daily local reminders: scheduled at the host whenever the game goes
// to the background, cleared when it comes back.
#include <cstdint>
#include <string>
#include <vector>

#include "client/core/client_module.h"
#include "engine/system/clock.h"

namespace GameClient {

// A moment of today, or a number of seconds from now. −1 leaves a field unset.
struct NotificationTime {
    int Hour = -1;
    int Minute = -1;
    int Second = -1;
    // Seconds from now; 0 = not set.
    int AddSecond = 0;

    // With AddSecond: now plus that many seconds. Otherwise today's local date at
    // Hour:Minute:Second, also when that moment has passed; an unset hour becomes
    // the current hour, an unset minute or second 0, and those values are
    // written back into the record. Read from the engine's wall clock.
    engine::CivilTime ToDateTime();
    // The same moment in Unix milliseconds.
    std::int64_t ToTimeMillis();
};

struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

class ModNotification : public ClientModule {
public:
    // Clears what an earlier run left scheduled.
    void InitData(JsonLiteDB& db) override;
    // Adds the reminders at 12:00:00 and 19:00:00, titled by "UI_Notification1"
    // with the text of "UI_Notification2".
    void InitInfo(const nlohmann::ordered_json& json) override;

    // Adds the record unless that very record is in the list already.
    void AddRepeat(const NotificationInfo& info);
    // Schedules every repeating record with the repeat-daily flag.
    void Register();
    // Host function "localNotification" with the time in Unix milliseconds.
    void Schedule(const std::string& title, const std::string& message, NotificationTime& time, bool isRepeatDay);
    // Schedules one record once.
    void Send(NotificationInfo& info);
    // Host function "cleanNotification".
    void Clean();

    const std::vector<NotificationInfo>& RepeatDayMessage() const { return repeatDayMessage_; }

protected:
    void on_application_pause(bool paused) override;

private:
    std::vector<NotificationInfo> repeatDayMessage_;
};

}  // namespace GameClient
