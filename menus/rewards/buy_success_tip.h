#pragma once
// The reward tips: after a grant, one small tip per item pops up, DelayTime
// seconds apart (real time: grants happen in paused levels too). Tips are
// pooled for the board's lifetime: a tip whose fade has ended is reused
// before a new one is made, so a tip still showing is never taken over.
#include <memory>
#include <vector>

#include "client/data/item_data.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "ui/toolkit/tips.h"

namespace UI {

class BuySuccessTip : public engine::Component {
public:
    static BuySuccessTip* Ins() { return ins_.get(); }

    // One reward tip (carrying a TipItem).
    std::shared_ptr<engine::Template> tip;
    std::vector<engine::Handle<TipItem>> Items;
    float DelayTime = 0.5f;

    // Shows a copy of the list one item at a time; several lists may run at once.
    void ShowTips(const std::vector<GameClient::AwardItem>& list);
    // Shows one item at once, in the first idle tip or a new one.
    void ShowSingleTip(const GameClient::AwardItem& item);

    static void describe(engine::TypeBuilder<BuySuccessTip>& t) {
        t.field("tip", &BuySuccessTip::tip).field("DelayTime", &BuySuccessTip::DelayTime);
    }

protected:
    void on_create() override { ins_ = engine::Handle<BuySuccessTip>(this); }
    void on_destroy() override {
        if (ins_.get() == this) ins_.reset();
    }

private:
    engine::Routine ShowInOrder(std::vector<GameClient::AwardItem> list);
    static inline engine::Handle<BuySuccessTip> ins_;
};

}  // namespace UI
