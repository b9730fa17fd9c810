/*
 * Gives menus, dialogs and loading overlays fixed 32-bit numbers, with zero meaning none in each
 * enumeration.
 */
#pragma once
// The enumerations that address screens.
#include <cstdint>
#include <string_view>

namespace UI {

// ToString uses these values as table indexes, so a new menu needs its name at the same position:
// Shop is 11 and kNames[11] is "Shop".
enum class MenuType : std::int32_t {
    None = 0, Main = 1, AssistHero = 2, Map = 3, Treasure = 4, Survival = 5, Victory = 6, GameFailure = 7, Game = 8,
    Equipment = 9, HeroEquipment = 10, Shop = 11, Back = 12, ShopWeaponBuy = 13, PayCoin = 14, PayDemoind = 15,
    BossShow = 16, ChapterOver = 17, SurviveAccount = 18, SurviveFailure = 19, GameClearance = 20, Top = 21, Pay = 22,
};

// The member name of a menu ("Main"); empty for a value that names none.
std::string_view ToString(MenuType menu);

// Some names also occur in MenuType under another number, such as GameFailure (8 here, 7 there),
// so a cast between the two picks the wrong screen.
enum class DialogType : std::int32_t {
    None = 0, Pause = 1, GameOver = 2, GameSetting = 3, WeaponList = 4, AssistWeaponList = 5, MagicWeaponList = 6,
    GameLevelInfo = 7, GameFailure = 8, SubweaponButton = 9, SKillWeaponButton = 10, Setting = 11, Assistant = 12,
    Teammate = 13, CheckIsBuyMoney = 14, CheckIsBuyDiamond = 15, IsOpenShop = 16, CheckIsRevice = 17,
    ExchangeReward = 18, BuyWait = 19, Exit = 20, NetworkWaiting = 21, CheckIsBuySpree = 22, CommonTip = 23,
    Spree = 24, BuySpreeSuccess = 25, Rate = 26, WatchVideo = 27, SurpriseBox = 28, FreeUpWeapon = 29,
    AdUnlockHero = 30,
};

// The numbering leaves out 1 and 2, so these values do not form a gapless index.
enum class LoadType : std::int32_t {
    None = 0, LoadingBar = 3, Loading = 4, LoadScene = 5, BlackScreen = 6, LoadingResource = 7, BlackMask = 8,
};

}  // namespace UI
