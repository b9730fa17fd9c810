/*
 * Pops up reward tips one after another from a pool that grows on demand. A list is walked by a
 * routine that shows an item and then waits, while a single item can also be shown directly. Both
 * take the first idle tip and instantiate the template when none is free.
 */
#include "menus/rewards/buy_success_tip.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace UI {

void BuySuccessTip::ShowTips(const std::vector<GameClient::AwardItem>& list) {
    if (list.empty()) return;
    if (!is_active_and_enabled()) {
        engine::log::warning("[UI] the reward tips are switched off: " + std::to_string(list.size()) + " not shown");
        return;
    }
    start_routine(ShowInOrder(list));
}

// The list is taken by value so that the routine owns it across its waits; a reference could
// dangle once the caller returns.
engine::Routine BuySuccessTip::ShowInOrder(std::vector<GameClient::AwardItem> list) {
    for (const GameClient::AwardItem& item : list) {
        ShowSingleTip(item);
        // With the default 0.5 s, three items appear at about 0, 0.5 and 1 second.
        co_await engine::wait_real_seconds(DelayTime);
    }
}

void BuySuccessTip::ShowSingleTip(const GameClient::AwardItem& item) {
    TipItem* shown = nullptr;
    for (const engine::Handle<TipItem>& handle : Items)
        if (TipItem* candidate = handle.get(); candidate && candidate->Idle()) {
            shown = candidate;
            break;
        }
    if (!shown) {
        if (!tip) {
            engine::log::warning("[UI] the reward tip board has no tip template");
            return;
        }
        engine::InstantiateOptions options;
        options.parent = &transform();
        engine::Object& made = world().instantiate(*tip, options);
        made.transform().set_local_position({0, 0, 0});
        made.transform().set_local_scale({1, 1, 1});
        shown = made.get_component<TipItem>();
        if (!shown) {
            engine::log::warning("[UI] the reward tip template has no TipItem");
            return;
        }
        // Pooled before it is shown, so later searches can reuse it once idle.
        Items.emplace_back(shown);
    }
    shown->Show(item);
}

}  // namespace UI
