/*
 * Pairs the text of each listed enumerator with its value, one constant table per enumeration, so
 * that a scan can go from text to value or back. The text repeats the enumerator's spelling letter
 * for letter. Because each row carries its value, a lookup need not rely on a row's position
 * matching the enumerator's number. Nothing ties a table's length to its enumeration: an
 * enumerator added in ui_types.h still compiles without a row here, and a scan then doesn't find
 * it.
 */
#pragma once
// The member names of the screen enumerations, in declaration order; the
// type registry and the name lookups share them.
#include <string_view>
#include <utility>

#include "ui/base/ui_types.h"

namespace UI {

// Being inline constexpr, the table has one definition however many sources include this header,
// and it is filled before run-time initialisers run, so static objects elsewhere may read it. The
// texts are views of string literals and live as long as the program. Some texts, such as
// "GameFailure", also occur in the dialog table, so a text alone doesn't say which enumeration it
// belongs to; the caller has to pick the table.
inline constexpr std::pair<std::string_view, MenuType> kMenuTypeNames[] = {{"None", MenuType::None},
                                                                           {"Main", MenuType::Main},
                                                                           {"AssistHero", MenuType::AssistHero},
                                                                           {"Map", MenuType::Map},
                                                                           {"Treasure", MenuType::Treasure},
                                                                           {"Survival", MenuType::Survival},
                                                                           {"Victory", MenuType::Victory},
                                                                           {"GameFailure", MenuType::GameFailure},
                                                                           {"Game", MenuType::Game},
                                                                           {"Equipment", MenuType::Equipment},
                                                                           {"HeroEquipment", MenuType::HeroEquipment},
                                                                           {"Shop", MenuType::Shop},
                                                                           {"Back", MenuType::Back},
                                                                           {"ShopWeaponBuy", MenuType::ShopWeaponBuy},
                                                                           {"PayCoin", MenuType::PayCoin},
                                                                           {"PayDemoind", MenuType::PayDemoind},
                                                                           {"BossShow", MenuType::BossShow},
                                                                           {"ChapterOver", MenuType::ChapterOver},
                                                                           {"SurviveAccount", MenuType::SurviveAccount},
                                                                           {"SurviveFailure", MenuType::SurviveFailure},
                                                                           {"GameClearance", MenuType::GameClearance},
                                                                           {"Top", MenuType::Top},
                                                                           {"Pay", MenuType::Pay}};

// Comparing string views is exact and case-sensitive: "SKillWeaponButton" is found only with its
// capital K, and "Setting" doesn't match "GameSetting". Correcting the spelling of a text here
// would make the old spelling unknown to lookups, so data that stores it would have to change too.
inline constexpr std::pair<std::string_view, DialogType> kDialogTypeNames[] = {
    {"None", DialogType::None},
    {"Pause", DialogType::Pause},
    {"GameOver", DialogType::GameOver},
    {"GameSetting", DialogType::GameSetting},
    {"WeaponList", DialogType::WeaponList},
    {"AssistWeaponList", DialogType::AssistWeaponList},
    {"MagicWeaponList", DialogType::MagicWeaponList},
    {"GameLevelInfo", DialogType::GameLevelInfo},
    {"GameFailure", DialogType::GameFailure},
    {"SubweaponButton", DialogType::SubweaponButton},
    {"SKillWeaponButton", DialogType::SKillWeaponButton},
    {"Setting", DialogType::Setting},
    {"Assistant", DialogType::Assistant},
    {"Teammate", DialogType::Teammate},
    {"CheckIsBuyMoney", DialogType::CheckIsBuyMoney},
    {"CheckIsBuyDiamond", DialogType::CheckIsBuyDiamond},
    {"IsOpenShop", DialogType::IsOpenShop},
    {"CheckIsRevice", DialogType::CheckIsRevice},
    {"ExchangeReward", DialogType::ExchangeReward},
    {"BuyWait", DialogType::BuyWait},
    {"Exit", DialogType::Exit},
    {"NetworkWaiting", DialogType::NetworkWaiting},
    {"CheckIsBuySpree", DialogType::CheckIsBuySpree},
    {"CommonTip", DialogType::CommonTip},
    {"Spree", DialogType::Spree},
    {"BuySpreeSuccess", DialogType::BuySpreeSuccess},
    {"Rate", DialogType::Rate},
    {"WatchVideo", DialogType::WatchVideo},
    {"SurpriseBox", DialogType::SurpriseBox},
    {"FreeUpWeapon", DialogType::FreeUpWeapon},
    {"AdUnlockHero", DialogType::AdUnlockHero}};

// "None" has a row like the other values, so a scan that finds it differs from a scan that finds
// nothing; a lookup needs its own way to report an unknown text.
inline constexpr std::pair<std::string_view, TipType> kTipTypeNames[] = {
    {"None", TipType::None}, {"Notice", TipType::Notice}, {"Waiting", TipType::Waiting}, {"Logo", TipType::Logo}};

// Compare the whole text, not its start: "LoadingBar" stands before "Loading", so a search for the
// first row beginning with "Loading" would stop at LoadingBar.
inline constexpr std::pair<std::string_view, LoadType> kLoadTypeNames[] = {
    {"None", LoadType::None},
    {"LoadingBar", LoadType::LoadingBar},
    {"Loading", LoadType::Loading},
    {"LoadScene", LoadType::LoadScene},
    {"BlackScreen", LoadType::BlackScreen},
    {"LoadingResource", LoadType::LoadingResource},
    {"BlackMask", LoadType::BlackMask}};

// None is the last row here, while most of the other tables begin with it, so code must not take
// the first row as the empty value; that would give StoryLeft. "Click_Guide" keeps its underscore,
// as the enumerator does.
inline constexpr std::pair<std::string_view, HelpType> kHelpTypeNames[] = {{"StoryLeft", HelpType::StoryLeft},
                                                                           {"StoryRight", HelpType::StoryRight},
                                                                           {"Story", HelpType::Story},
                                                                           {"Click_Guide", HelpType::Click_Guide},
                                                                           {"ShopUseGuide", HelpType::ShopUseGuide},
                                                                           {"GameUseGuide", HelpType::GameUseGuide},
                                                                           {"None", HelpType::None}};

// "MenuScene" and "MenuBGScene" are separate values, and neither text is contained in the other.
inline constexpr std::pair<std::string_view, SceneName> kSceneNameNames[] = {{"None", SceneName::None},
                                                                             {"MenuScene", SceneName::MenuScene},
                                                                             {"MenuBGScene", SceneName::MenuBGScene},
                                                                             {"EmptyScene", SceneName::EmptyScene}};

// This is the one table without a None row, so a failed lookup has no neutral value to fall back
// on here. "Back" and "Main" are also menu types, with values of a different enumeration.
inline constexpr std::pair<std::string_view, UIBackType> kUIBackTypeNames[] = {
    {"Retry", UIBackType::Retry}, {"Next", UIBackType::Next}, {"Back", UIBackType::Back}, {"Main", UIBackType::Main}};

// These texts can't in general be made from a MenuType text by adding "Board". It works for "Map",
// which gives "MapBoard", but "Survival" would give "SurvivalBoard", which has no row; the nearest
// one is "SurviveBoard". Rows such as "MenuBackGround" don't end in "Board" at all. A link between
// the two enumerations therefore has to be written out, not built from text.
inline constexpr std::pair<std::string_view, MenuName> kMenuNameNames[] = {
    {"None", MenuName::None},
    {"MenuBackGround", MenuName::MenuBackGround},
    {"TopMenuBoard", MenuName::TopMenuBoard},
    {"BottomMenuBoard", MenuName::BottomMenuBoard},
    {"EquipmentBoard", MenuName::EquipmentBoard},
    {"SecondWeaponBoard", MenuName::SecondWeaponBoard},
    {"MagicWeaponBoard", MenuName::MagicWeaponBoard},
    {"GameBoard", MenuName::GameBoard},
    {"HeroBoard", MenuName::HeroBoard},
    {"AssistHeroWeaponBoard", MenuName::AssistHeroWeaponBoard},
    {"VictoryBoard", MenuName::VictoryBoard},
    {"GameFailureBoard", MenuName::GameFailureBoard},
    {"MapBoard", MenuName::MapBoard},
    {"MapChaterMenuBoard", MenuName::MapChaterMenuBoard},
    {"GameLevelInfoBoard", MenuName::GameLevelInfoBoard},
    {"TreasureBoard", MenuName::TreasureBoard},
    {"CoinBoard", MenuName::CoinBoard},
    {"MainBoard", MenuName::MainBoard},
    {"GameTopBoard", MenuName::GameTopBoard},
    {"HeroEquipmentBoard", MenuName::HeroEquipmentBoard},
    {"ShopBoard", MenuName::ShopBoard},
    {"SurviveBoard", MenuName::SurviveBoard},
    {"PayMoneyBoard", MenuName::PayMoneyBoard},
    {"PayDiamondBoard", MenuName::PayDiamondBoard},
    {"GameShowBoard", MenuName::GameShowBoard},
    {"ChapterOverBoard", MenuName::ChapterOverBoard},
    {"SurviveAccountBoard", MenuName::SurviveAccountBoard},
    {"SurviveFailureBoard", MenuName::SurviveFailureBoard},
    {"GameClearanceBoard", MenuName::GameClearanceBoard},
    {"TopBoard", MenuName::TopBoard},
    {"PayBoard", MenuName::PayBoard}};

// Adding "Dialog" to a DialogType text isn't a general rule either: "Rate" gives "RateDialog", but
// "Pause" gives "PauseDialog", which has no row, while "GamepauseDialog" has one. "AboutDialog"
// has no "About" among the dialog types, and "ChangeCoinBoard" ends in "Board" although it is a
// dialog name.
inline constexpr std::pair<std::string_view, DialogName> kDialogNameNames[] = {
    {"None", DialogName::None},
    {"DialogBackGround", DialogName::DialogBackGround},
    {"GameFailureDialog", DialogName::GameFailureDialog},
    {"BackgroundDialog", DialogName::BackgroundDialog},
    {"GamepauseDialog", DialogName::GamepauseDialog},
    {"ChangeCoinBoard", DialogName::ChangeCoinBoard},
    {"AwardDialog", DialogName::AwardDialog},
    {"SettingDialog", DialogName::SettingDialog},
    {"AssistantDialog", DialogName::AssistantDialog},
    {"CheckIsBuyMoneyDialog", DialogName::CheckIsBuyMoneyDialog},
    {"CheckIsBuyDiamondDialog", DialogName::CheckIsBuyDiamondDialog},
    {"IsOpenShopBoardDialog", DialogName::IsOpenShopBoardDialog},
    {"CheckIsReviceDialog", DialogName::CheckIsReviceDialog},
    {"CheckIsBuySpreeDialog", DialogName::CheckIsBuySpreeDialog},
    {"ExchangeDialog", DialogName::ExchangeDialog},
    {"BuyWaitDialog", DialogName::BuyWaitDialog},
    {"ExitDialog", DialogName::ExitDialog},
    {"NetworkWaitingDialog", DialogName::NetworkWaitingDialog},
    {"CommonTipDialog", DialogName::CommonTipDialog},
    {"SpreeDialog", DialogName::SpreeDialog},
    {"BuySpreeSuccessDialog", DialogName::BuySpreeSuccessDialog},
    {"AboutDialog", DialogName::AboutDialog},
    {"RateDialog", DialogName::RateDialog},
    {"WatchVideoDialog", DialogName::WatchVideoDialog},
    {"SurpriseBoxDialog", DialogName::SurpriseBoxDialog},
    {"FreeUpWeaponDialog", DialogName::FreeUpWeaponDialog},
    {"AdUnlockHeroDialog", DialogName::AdUnlockHeroDialog}};

// As in the help types, None closes the list. The texts differ from those of the help types in
// more than an ending: "Story" corresponds in form to "StoryDialog", but "ShopUseGuide" to
// "ShopBoardUseGuide", with the extra word in the middle. A text from one table should not be
// looked up in the other; only "None" occurs in both.
inline constexpr std::pair<std::string_view, HelpName> kHelpNameNames[] = {
    {"StoryLeftDialog", HelpName::StoryLeftDialog},
    {"StoryRightDialog", HelpName::StoryRightDialog},
    {"StoryDialog", HelpName::StoryDialog},
    {"DarkHole", HelpName::DarkHole},
    {"TouchShield", HelpName::TouchShield},
    {"TouchArea", HelpName::TouchArea},
    {"ShopBoardUseGuide", HelpName::ShopBoardUseGuide},
    {"GameBoardUseGuide", HelpName::GameBoardUseGuide},
    {"None", HelpName::None}};

}  // namespace UI
