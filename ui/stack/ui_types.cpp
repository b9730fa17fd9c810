/*
 * Turns a menu value into its name by using the value as an index into a table, so the table's
 * order has to follow the numbering of MenuType.
 */
#include "ui/stack/ui_types.h"

namespace UI {

std::string_view ToString(MenuType menu) {
    static constexpr std::string_view kNames[] = {
        "None",   "Main",      "AssistHero",    "Map",           "Treasure", "Survival",      "Victory",
        "GameFailure", "Game", "Equipment",     "HeroEquipment", "Shop",     "Back",          "ShopWeaponBuy",
        "PayCoin", "PayDemoind", "BossShow",    "ChapterOver",   "SurviveAccount", "SurviveFailure",
        "GameClearance", "Top", "Pay"};
    // A negative value becomes a very large index here, so it fails the same bound check as one
    // past the end.
    const auto index = static_cast<std::size_t>(menu);
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

}  // namespace UI
