#pragma once
// The root of the world-space HUD items: characters' health bars and floating
// texts are placed under its transform.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace UI {

class HUDRoot : public engine::Component {
public:
    static HUDRoot* Ins() { return ins_.get(); }

    // Every direct child active (ShowHUD) or inactive (HideHUD, ClearHUD).
    void ShowHUD() { SetChildrenActive(true); }
    void HideHUD() { SetChildrenActive(false); }
    void ClearHUD() { SetChildrenActive(false); }

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_.get() == this) ins_ = nullptr;
    }

private:
    void SetChildrenActive(bool active);
    static inline engine::Handle<HUDRoot> ins_;
};

}  // namespace UI
