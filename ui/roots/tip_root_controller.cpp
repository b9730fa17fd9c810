/*
 * Switches the objects of a tip type and keeps showList in step, with SetTipActive as the one
 * place that adds or removes a single type.
 */
#include "ui/roots/tip_root_controller.h"

#include <algorithm>

namespace UI {

void TipRootController::on_create() {
    instance_ = this;
    ShowTip(TipType::Logo);
}

void TipRootController::on_destroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void TipRootController::SetTipActive(TipType type, bool active) {
    // A type is listed at most once, however often it is shown.
    const auto it = std::find(showList.begin(), showList.end(), type);
    if (active && it == showList.end()) showList.push_back(type);
    if (!active && it != showList.end()) showList.erase(it);
    for (const TipContainer& container : tips)
        if (container.type == type)
            for (const auto& item : container.items)
                if (engine::Object* o = item.get()) o->set_active(active);
}

void TipRootController::Reset() {
    // CloseTip erases from showList, so the loop runs over a copy.
    const std::vector<TipType> shown = showList;
    for (TipType type : shown) CloseTip(type);
    showList.clear();
}

}  // namespace UI
