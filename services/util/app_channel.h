#pragma once
// Publishing channels and payment sources of the update layer.
namespace AppChannel {

// Values below 50 are iOS channels, above 50 Android channels.
enum class PublishChannel {
    AppStore = 1,
    Other = 2,
    Other1 = 3,
    TongBuTui = 4,
    baidu_91 = 5,
    kuaiyong = 6,
    Separator_IOS_Android_Dot_Select = 50,
    Xiaomi = 51,
    Qihuo360 = 52,
    GooglePlay = 53,
    Baidu = 54,
};

#define GAME_PAY_SOURCE_MEMBERS \
    AppStore = 1, 支付宝 = 2, 网银 = 3, 财付通 = 4, 移动 = 5, 联通 = 6, 电信 = 7, Paypal = 8, Source9 = 9, \
    Source10 = 10, Source11 = 11, Source12 = 12, Source13 = 13, Source14 = 14, Source15 = 15, Source16 = 16, \
    Source17 = 17, Source18 = 18, Source19 = 19, Source20 = 20

enum class PaySource { GAME_PAY_SOURCE_MEMBERS };
// The same members under the older name.
enum class PaySource_BAK { GAME_PAY_SOURCE_MEMBERS };

#undef GAME_PAY_SOURCE_MEMBERS

}  // namespace AppChannel
