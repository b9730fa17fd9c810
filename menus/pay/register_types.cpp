/*
 * Makes the pay menu's components known to the type registry, each under a string name equal to
 * its class name. The registry is passed in and nothing is kept here.
 */
#include "menus/pay/register_types.h"

#include "menus/pay/buy_dialogs.h"
#include "menus/pay/pay_board.h"
#include "menus/pay/pay_lists.h"
#include "menus/pay/pay_panels.h"

namespace UI {

void register_pay_types(engine::TypeRegistry& types) {
    types.add_component<PayBoard>("PayBoard");
    // The three panels share the base PayPanelBoard, which has pure virtual members and so can't
    // be created or registered itself. Each panel's describe pulls in the base's fields instead.
    types.add_component<PayMoneyBoard>("PayMoneyBoard");
    types.add_component<PayDiamondBoard>("PayDiamondBoard");
    types.add_component<PaySpreeBoard>("PaySpreeBoard");
    // The string repeats the class's own spelling, so the two have to change together.
    types.add_component<PayMonenyList>("PayMonenyList");
    types.add_component<PayDiamondList>("PayDiamondList");
    types.add_component<PaySpreeList>("PaySpreeList");
    types.add_component<PayMoneyListItem>("PayMoneyListItem");
    types.add_component<PayDiamondListItem>("PayDiamondListItem");
    types.add_component<PaySpreeListItem>("PaySpreeListItem");
    types.add_component<CheckIsBuyMoneyDialog>("CheckIsBuyMoneyDialog");
    types.add_component<CheckIsBuyDiamondDialog>("CheckIsBuyDiamondDialog");
    types.add_component<CheckIsBuySpreeDialog>("CheckIsBuySpreeDialog");
    types.add_component<IsOpenShopBoardDialog>("IsOpenShopBoardDialog");
    types.add_component<IsBuyDialog>("IsBuyDialog");
    types.add_component<IAPBoardList>("IAPBoardList");
    types.add_component<IAPBoardListItem>("IAPBoardListItem");
}

}  // namespace UI
