#pragma once
// The altar on which a hero is presented, with its animation ("explode" while
// the pointer is held; its end event runs the presentation's done hook).
#include <functional>

#include "engine/animation/animation_event_target.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"

namespace engine {
class Animator;
}

namespace UI {

class BK_AltarShow : public engine::Component {
public:
    static BK_AltarShow* instance() { return instance_.get(); }

    engine::Handle<engine::Transform> altarHeroPos;
    engine::Handle<engine::Object> bk;
    std::function<void()> onStopAnimation;

    // Mounts the hero on the altar (zero position and rotation, scale 1.1) and
    // shows the altar; `done` (when given) runs when the animation ends.
    void ShowHero(engine::Object& go, std::function<void()> done = {});
    void OnStopAniamtion();
    // Destroys what stands on the altar and hides it.
    void CloseAltarShow();

    static void describe(engine::TypeBuilder<BK_AltarShow>& t) {
        t.field("altarHeroPos", &BK_AltarShow::altarHeroPos).field("bk", &BK_AltarShow::bk);
    }

protected:
    void on_create() override { instance_ = this; }
    void on_destroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Handle<BK_AltarShow> instance_;
};

// On the altar's base, with its animator: a press (held) sets the animator's
// "explode" trigger; the burst clip's end event "OnStopAnimation" reports the
// presentation over to the altar.
class BK_AltarAnimation : public engine::Component, public engine::AnimationEventTarget {
public:
    // Called by the animation's end event.
    void OnStopAnimation();

protected:
    void on_create() override;
    void on_update() override;
};

}  // namespace UI
