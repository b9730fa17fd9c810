#pragma once
// The tip root: switches the objects of a tip type (notice, waiting
// indicator, logo) and keeps the list of the types shown. Shows the logo at
// creation.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/roots/ui_containers.h"

namespace UI {

class TipRootController : public engine::Component {
public:
    static TipRootController* instance() { return instance_.get(); }

    std::vector<TipContainer> tips;

    void ShowTip(TipType type) { SetTipActive(type, true); }
    void CloseTip(TipType type) { SetTipActive(type, false); }
    void SetTipActive(TipType type, bool active);
    // Closes every shown type and empties the list.
    void Reset();
    const std::vector<TipType>& ShowList() const { return showList; }

    static void describe(engine::TypeBuilder<TipRootController>& t) { t.field("tips", &TipRootController::tips); }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    std::vector<TipType> showList;
    static inline engine::Handle<TipRootController> instance_;
};

}  // namespace UI
