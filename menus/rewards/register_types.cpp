/*
 * Enters the reward screens' component classes in the engine's type registry, each under a string
 * equal to its class name.
 */
#include "menus/rewards/register_types.h"

#include "menus/rewards/buy_success_tip.h"
#include "menus/rewards/redeem.h"
#include "menus/rewards/spree_dialogs.h"
#include "menus/rewards/video_dialogs.h"

namespace UI {

void register_reward_types(engine::TypeRegistry& types) {
    types.add_component<SpreeDialog>("SpreeDialog");
    types.add_component<BuySpreeSuccessDialog>("BuySpreeSuccessDialog");
    types.add_component<BuySuccessTip>("BuySuccessTip");
    types.add_component<SurpriseBoxDialog>("SurpriseBoxDialog");
    // VideoRewardDialog has no entry of its own; its fields reach this dialog and
    // FreeUpWeaponDialog through t.base in their describe functions.
    types.add_component<AdUnlockHeroDialog>("AdUnlockHeroDialog");
    types.add_component<FreeUpWeaponDialog>("FreeUpWeaponDialog");
    types.add_component<BtnWatchVideo>("BtnWatchVideo");
    types.add_component<BtnWatchVideoOk>("BtnWatchVideoOk");
    types.add_component<WatchVideoDialog>("WatchVideoDialog");
    types.add_component<BtnGetExChange>("BtnGetExChange");
    types.add_component<BtnReward>("BtnReward");
}

}  // namespace UI
