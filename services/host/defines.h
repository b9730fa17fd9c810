#pragma once
// The words that the host bridge and its users share: file, setting and event
// names, and the application id given to the backend service.
#include <string>
#include <string_view>

namespace GameClient {

struct Defines {
    // The application id of the backend service (32 upper-case hexadecimal
    // digits): the deployment setting "app_id" (environment GAME_APP_ID), empty
    // when the deployment names none.
    static std::string Korvi_GAME_CENTER_APPID();
    static constexpr std::string_view Korvi_GAME_SHARE_URL = "";
    static constexpr std::string_view CONFIG_FILE_NAME = "Config.json";
    static constexpr std::string_view DEVICE_ID = "DeviceID";
    static constexpr std::string_view LogoutEvent = "User.Logout";
    static constexpr std::string_view IAPUpdateEvent = "IAP.Update";
    static constexpr std::string_view IAPResultEvent = "IAP.Result";
    static constexpr std::string_view ConfigUpdateEvent = "Config.Update";
    static constexpr std::string_view ShareAssetsImage = "AssetImage";
    static constexpr std::string_view ShareMacketUrl = "MarketURL";
};

}  // namespace GameClient
