#pragma once
// Fades a buff's particle effect out once started, then destroys its object:
// every live particle's alpha follows AlphaCurve over FadeOutTime seconds.
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class EffectFadeOut : public engine::Component {
public:
    engine::Curve AlphaCurve;
    float FadeOutTime = 0;
    // Starts fading as soon as the effect starts.
    bool AutoStart = false;
    std::vector<engine::Handle<engine::ParticleSystem>> ParticleSystems;

    void StartFadeOut() { started_ = true; }
    bool started() const { return started_; }

    static void describe(engine::TypeBuilder<EffectFadeOut>& t);

protected:
    void on_start() override;
    void on_update() override;

private:
    float cureTimer_ = 0;
    bool started_ = false;
};

}  // namespace Games
