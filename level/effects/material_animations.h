#pragma once
// Material values animated over time on a renderer's own material instances:
// - Melt: a dissolve. "_Threshold" of the melt material runs from 1 + g (whole)
//   down to -g (gone), g being the material's "_Gradient", as MeltCurve runs
//   0..1 over Duration; "_Alpha" of the rim material follows TransrimCurve.
//   Switching off shows the model whole again.
// - RimAniCurve: the property AlphaParaName follows RimCurve over TotalTime.
// - AlphaAniByCure: "_Alpha" follows AlphaCure over AplhaTime, then keeps its last value.
// Material indices beyond the renderer's materials are skipped.
#include <array>
#include <string>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class Melt : public engine::Component {
public:
    bool CallByBroadcast = false;  // wait for StartFadeOut instead of the template's Duration
    float Duration = 0;            // seconds
    engine::Handle<engine::Renderer> Rend;
    engine::Curve MeltCurve = engine::Curve::linear(0, 0, 1, 1);
    engine::Curve TransrimCurve = engine::Curve::linear(0, 0, 1, 1);
    int MeltIndex = 0;
    int TransrimIndex = 1;
    float gradient = 0;
    float usedTime = 0;
    std::array<bool, 2> hasMat{};

    void StartFadeOut(float duration);
    static void describe(engine::TypeBuilder<Melt>& t);

protected:
    void on_enable() override;
    void on_update() override;
    void on_disable() override;

private:
    void Apply(float progress);
};

class RimAniCurve : public engine::Component {
public:
    std::string AlphaParaName = "_AllPower";
    engine::Handle<engine::Renderer> Renderer;
    engine::Curve RimCurve;
    float TotalTime = 0;
    float usedTime = 0;

    void StartFade(float time);
    static void describe(engine::TypeBuilder<RimAniCurve>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    engine::Material* Target();
};

class AlphaAniByCure : public engine::Component {
public:
    engine::Curve AlphaCure;
    float AplhaTime = 0;
    float timer = 0;

    static void describe(engine::TypeBuilder<AlphaAniByCure>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    engine::Handle<engine::Renderer> renderer_;
};

}  // namespace Games
