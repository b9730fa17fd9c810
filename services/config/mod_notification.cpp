/*
 * Keeps the repeating reminders in a list and resolves a record's time to a Unix moment only when
 * it is scheduled. InitData clears what the host holds and InitInfo fills the list; once the
 * client is initialised, a pause schedules the list at the host and a resume clears it there,
 * while the list itself stays.
 */
#include "services/config/mod_notification.h"

#include "client/core/client.h"
#include "client/core/lstring.h"
#include "client/util/s_utility.h"
#include "foundation/localization/localized_util.h"
#include "services/host/mod_native.h"

namespace GameClient {

engine::CivilTime NotificationTime::ToDateTime() {
    const engine::Clock& clock = engine::wall_clock();
    // Widened to 64 bits before multiplying: 30 days are 2,592,000 seconds, and 2,592,000,000 ms
    // exceed a 32-bit int.
    if (AddSecond != 0) return clock.local_time(clock.unix_ms() + std::int64_t{AddSecond} * 1000);
    const engine::CivilTime now = clock.local_time();
    if (Hour == -1) Hour = now.hour;
    if (Minute == -1) Minute = 0;
    if (Second == -1) Second = 0;
    return SUtility::Stamp_StampToTime(SUtility::LocalStamp(now.year, now.month, now.day, Hour, Minute, Second));
}

std::int64_t NotificationTime::ToTimeMillis() {
    if (AddSecond != 0) return engine::wall_clock().unix_ms() + std::int64_t{AddSecond} * 1000;
    return SUtility::Stamp_TimeToStamp(ToDateTime()) * 1000;
}

void ModNotification::InitData(JsonLiteDB& /*db*/) { Clean(); }

void ModNotification::InitInfo(const nlohmann::ordered_json& /*json*/) {
    for (const int hour : {12, 19})
        AddRepeat({LocalizedUtil::t(LString::UI_Notification1),
                   LocalizedUtil::t(LString::UI_Notification2),
                   {hour, 0, 0, 0}});
}

void ModNotification::AddRepeat(const NotificationInfo& info) {
    // Compares addresses, not contents: an equal copy at another address is still added.
    for (const NotificationInfo& held : repeatDayMessage_)
        if (&held == &info) return;
    repeatDayMessage_.push_back(info);
}

void ModNotification::Register() {
    // Non-const references, since resolving the time may fill unset fields of the held record.
    for (NotificationInfo& info : repeatDayMessage_) Schedule(info.Title, info.Message, info.Time, true);
}

void ModNotification::Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                               bool isRepeatDay) {
    ModNative::LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void ModNotification::Send(NotificationInfo& info) { Schedule(info.Title, info.Message, info.Time, false); }

void ModNotification::Clean() { ModNative::CleanNotification(); }

void ModNotification::on_application_pause(bool paused) {
    // A pause during start-up must not reach the host.
    if (!Client::Inited) return;
    if (paused) Register();
    else Clean();
}

}  // namespace GameClient
