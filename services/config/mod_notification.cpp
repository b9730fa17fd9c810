#include "services/config/mod_notification.h"

#include "client/core/lstring.h"
#include "foundation/localization/localized_util.h"

namespace GameClient {

void ModNotification::InitInfo(const nlohmann::ordered_json& /*json*/) {
    repeatDayMessage_.clear();
    for (const int hour : {12, 19})
        repeatDayMessage_.push_back(
            {LocalizedUtil::t(LString::UI_Notification1), LocalizedUtil::t(LString::UI_Notification2), {hour, 0, 0, 0}});
}

}  // namespace GameClient
