#pragma once
// The two daily local reminders. Scheduling them at the host comes with the
// host bridge; start-up prepares the list.
#include <string>
#include <vector>

#include "client/core/client_module.h"

namespace GameClient {

struct NotificationTime {
    int Hour = -1;
    int Minute = -1;
    int Second = -1;
    int AddSecond = 0;
};

struct NotificationInfo {
    std::string Title;
    std::string Message;
    NotificationTime Time;
};

class ModNotification : public ClientModule {
public:
    // Adds the reminders at 12:00 and 19:00, titled by "UI_Notification1" with the text of "UI_Notification2".
    void InitInfo(const nlohmann::ordered_json& json) override;

    const std::vector<NotificationInfo>& RepeatDayMessage() const { return repeatDayMessage_; }

private:
    std::vector<NotificationInfo> repeatDayMessage_;
};

}  // namespace GameClient
