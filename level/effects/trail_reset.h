#pragma once
// Glue that makes pooled trails start clean: each drives one trail renderer,
// the one set on the template or else the one on its own object.
// - ResetBetterSmoke: when switched off, drops the trail's points (emitting left on).
//   The trail's newest point always sits at its object, so no clamp is needed.
// - ResetBetterSmoothTrail: emitting on while switched on, off while off.
// - ResetBetterTrail: when switched off, drops the trail's points (emitting left on).
#include "engine/render/effect_renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class ResetBetterSmoke : public engine::Component {
public:
    engine::Handle<engine::TrailRenderer> smoke;
    static void describe(engine::TypeBuilder<ResetBetterSmoke>& t);

protected:
    void on_disable() override;
};

class ResetBetterSmoothTrail : public engine::Component {
public:
    engine::Handle<engine::TrailRenderer> trail;
    static void describe(engine::TypeBuilder<ResetBetterSmoothTrail>& t);

protected:
    void on_enable() override;
    void on_disable() override;
};

class ResetBetterTrail : public engine::Component {
public:
    engine::Handle<engine::TrailRenderer> trail;
    static void describe(engine::TypeBuilder<ResetBetterTrail>& t);

protected:
    void on_disable() override;
};

}  // namespace Games
