#pragma once
// The enumerations that address screens: menus, dialogs, tips, loading
// overlays, help overlays and scenes, and the names of the UI templates that
// make them up. Values are fixed (stored in scenes and templates by name).
#include <cstdint>
#include <optional>
#include <string_view>

namespace UI {

enum class MenuType : std::int32_t {
    None = 0,
    Main = 1,
    AssistHero = 2,
    Map = 3,
    Treasure = 4,
    Survival = 5,
    Victory = 6,
    GameFailure = 7,
    Game = 8,
    Equipment = 9,
    HeroEquipment = 10,
    Shop = 11,
    Back = 12,
    ShopWeaponBuy = 13,
    PayCoin = 14,
    PayDemoind = 15,
    BossShow = 16,
    ChapterOver = 17,
    SurviveAccount = 18,
    SurviveFailure = 19,
    GameClearance = 20,
    Top = 21,
    Pay = 22,
};

enum class DialogType : std::int32_t {
    None = 0,
    Pause = 1,
    GameOver = 2,
    GameSetting = 3,
    WeaponList = 4,
    AssistWeaponList = 5,
    MagicWeaponList = 6,
    GameLevelInfo = 7,
    GameFailure = 8,
    SubweaponButton = 9,
    SKillWeaponButton = 10,
    Setting = 11,
    Assistant = 12,
    Teammate = 13,
    CheckIsBuyMoney = 14,
    CheckIsBuyDiamond = 15,
    IsOpenShop = 16,
    CheckIsRevice = 17,
    ExchangeReward = 18,
    BuyWait = 19,
    Exit = 20,
    NetworkWaiting = 21,
    CheckIsBuySpree = 22,
    CommonTip = 23,
    Spree = 24,
    BuySpreeSuccess = 25,
    Rate = 26,
    WatchVideo = 27,
    SurpriseBox = 28,
    FreeUpWeapon = 29,
    AdUnlockHero = 30,
};

enum class TipType : std::int32_t { None = 0, Notice = 1, Waiting = 2, Logo = 3 };

// 1 and 2 are not used.
enum class LoadType : std::int32_t {
    None = 0,
    LoadingBar = 3,
    Loading = 4,
    LoadScene = 5,
    BlackScreen = 6,
    LoadingResource = 7,
    BlackMask = 8,
};

// None is the last value, not 0.
enum class HelpType : std::int32_t {
    StoryLeft = 0,
    StoryRight = 1,
    Story = 2,
    Click_Guide = 3,
    ShopUseGuide = 4,
    GameUseGuide = 5,
    None = 6,
};

// A scene is loaded by the name of its value ("EmptyScene").
enum class SceneName : std::int32_t { None = 0, MenuScene = 1, MenuBGScene = 2, EmptyScene = 3 };

// Why a level is left; leaving does the same for each.
enum class UIBackType : std::int32_t { Retry = 0, Next = 1, Back = 2, Main = 3 };

// The names of the board templates.
enum class MenuName : std::int32_t {
    None = 0,
    MenuBackGround = 1,
    TopMenuBoard = 2,
    BottomMenuBoard = 3,
    EquipmentBoard = 4,
    SecondWeaponBoard = 5,
    MagicWeaponBoard = 6,
    GameBoard = 7,
    HeroBoard = 8,
    AssistHeroWeaponBoard = 9,
    VictoryBoard = 10,
    GameFailureBoard = 11,
    MapBoard = 12,
    MapChaterMenuBoard = 13,
    GameLevelInfoBoard = 14,
    TreasureBoard = 15,
    CoinBoard = 16,
    MainBoard = 17,
    GameTopBoard = 18,
    HeroEquipmentBoard = 19,
    ShopBoard = 20,
    SurviveBoard = 21,
    PayMoneyBoard = 22,
    PayDiamondBoard = 23,
    GameShowBoard = 24,
    ChapterOverBoard = 25,
    SurviveAccountBoard = 26,
    SurviveFailureBoard = 27,
    GameClearanceBoard = 28,
    TopBoard = 29,
    PayBoard = 30,
};

// The names of the dialog templates.
enum class DialogName : std::int32_t {
    None = 0,
    DialogBackGround = 1,
    GameFailureDialog = 2,
    BackgroundDialog = 3,
    GamepauseDialog = 4,
    ChangeCoinBoard = 5,
    AwardDialog = 6,
    SettingDialog = 7,
    AssistantDialog = 8,
    CheckIsBuyMoneyDialog = 9,
    CheckIsBuyDiamondDialog = 10,
    IsOpenShopBoardDialog = 11,
    CheckIsReviceDialog = 12,
    CheckIsBuySpreeDialog = 13,
    ExchangeDialog = 14,
    BuyWaitDialog = 15,
    ExitDialog = 16,
    NetworkWaitingDialog = 17,
    CommonTipDialog = 18,
    SpreeDialog = 19,
    BuySpreeSuccessDialog = 20,
    AboutDialog = 21,
    RateDialog = 22,
    WatchVideoDialog = 23,
    SurpriseBoxDialog = 24,
    FreeUpWeaponDialog = 25,
    AdUnlockHeroDialog = 26,
};

// The names of the help overlay templates.
enum class HelpName : std::int32_t {
    StoryLeftDialog = 0,
    StoryRightDialog = 1,
    StoryDialog = 2,
    DarkHole = 3,
    TouchShield = 4,
    TouchArea = 5,
    ShopBoardUseGuide = 6,
    GameBoardUseGuide = 7,
    None = 8,
};

// The member name of a value ("Main"); empty for a value that names none.
std::string_view ToString(MenuType value);
std::string_view ToString(DialogType value);
std::string_view ToString(TipType value);
std::string_view ToString(LoadType value);
std::string_view ToString(HelpType value);
std::string_view ToString(SceneName value);
std::string_view ToString(MenuName value);
std::string_view ToString(DialogName value);
std::string_view ToString(HelpName value);

// The value of a member name, exactly as written; nothing for an unknown name.
std::optional<MenuType> MenuTypeFromString(std::string_view name);
std::optional<DialogType> DialogTypeFromString(std::string_view name);
std::optional<TipType> TipTypeFromString(std::string_view name);
std::optional<LoadType> LoadTypeFromString(std::string_view name);
std::optional<HelpType> HelpTypeFromString(std::string_view name);
std::optional<MenuName> MenuNameFromString(std::string_view name);
std::optional<DialogName> DialogNameFromString(std::string_view name);
std::optional<HelpName> HelpNameFromString(std::string_view name);

}  // namespace UI
