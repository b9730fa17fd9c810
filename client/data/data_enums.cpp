/*
 * Gives an item type's member name through a switch, or its decimal number when no case matches,
 * so the result is never empty.
 */
#include "client/data/data_enums.h"

namespace GameClient {

std::string ToString(ItemType type) {
    switch (type) {
        case ItemType::None: return "None";
        case ItemType::Coin: return "Coin";
        case ItemType::Diamond: return "Diamond";
        case ItemType::SubWeapon: return "SubWeapon";
        case ItemType::MainWeapon: return "MainWeapon";
        case ItemType::MagicWeapon: return "MagicWeapon";
        case ItemType::Buff: return "Buff";
        case ItemType::Fragment1: return "Fragment1";
        case ItemType::Fragment2: return "Fragment2";
        case ItemType::Fragment3: return "Fragment3";
        case ItemType::Fragment4: return "Fragment4";
        case ItemType::Fragment5: return "Fragment5";
    }
    // Enumeration cells are cast without a membership test, so a cell of 12 reaches this line and
    // gives "12".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace GameClient
