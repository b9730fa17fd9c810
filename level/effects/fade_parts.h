#pragma once
// The fade parts a FadeController drives: a float property of mesh materials,
// a UI group's alpha, the alpha of live particles, and particle emission.
// Curves are evaluated over progress 0..1 of their fade's time (seconds).
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/handle.h"
#include "level/effects/fade_controller.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace engine::ui {
class CanvasGroup;
}

namespace Games {

// Multiplies a float property of each renderer's own material by the fade-in
// or fade-out curve over AnimationTime. Reversing mid-fade keeps the timer:
// the new curve goes on from the same point.
class MeshFade : public FadeBase {
public:
    engine::Curve FadeInCurve, FadeOutCurve;
    std::string AnimateShaderProperty;
    float AnimationTime = 1;
    std::vector<engine::Handle<engine::Renderer>> Renderers;
    // Not read: the fade always works on each renderer's own material.
    bool UseShareMaterials = false;

    void FadeIn() override;
    void FadeOut() override;
    float timer() const { return timer_; }
    bool fading() const { return fading_; }

    static void describe(engine::TypeBuilder<MeshFade>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    void Apply(float factor);
    float timer_ = 0;
    std::vector<float> originValues_;
    bool fading_ = false;
    bool open_ = false;
};

// The UI group of the object follows the curve for FadeTime, then keeps its last alpha.
class CanvasGroupFade : public FadeBase {
public:
    engine::Curve FadeInCurve, FadeOutCurve;
    float FadeTime = 0;
    float DefultAlpha = 1;

    void FadeIn() override;
    void FadeOut() override;

    static void describe(engine::TypeBuilder<CanvasGroupFade>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    float timer_ = 0;
    bool fading_ = false;
    bool fadeIn_ = false;
    engine::ui::CanvasGroup* canvasGroup_ = nullptr;
};

// Fading in switches the object on; fading out takes the live particles'
// alpha along the curve over FadeTime, then switches the object off.
class ParticleColorFade : public FadeBase {
public:
    engine::Curve FadeOutCurve;
    float FadeTime = 0;
    std::vector<engine::Handle<engine::ParticleSystem>> ParticleSystems;
    engine::Color newColor;

    void FadeIn() override;
    void FadeOut() override;

    static void describe(engine::TypeBuilder<ParticleColorFade>& t);

protected:
    void on_update() override;

private:
    float timer_ = 0;
    bool fading_ = false;
    bool fadeIn_ = false;
};

// Fading out stops emission (emitted particles live on); fading in restores
// the rates read at creation and plays the systems again.
class ParticleEmissionFade : public FadeBase {
public:
    struct ParticalRecord {
        engine::Handle<engine::ParticleSystem> Particel;
        float EmissionRate = 0;
    };
    std::vector<engine::Handle<engine::ParticleSystem>> Particles;

    void FadeIn() override;
    void FadeOut() override;

    static void describe(engine::TypeBuilder<ParticleEmissionFade>& t);

protected:
    void on_create() override;

private:
    std::vector<ParticalRecord> particalRecords_;
};

// Sets the alpha of every live particle of `system` to `alpha`, keeping its colour.
void SetParticleAlpha(engine::ParticleSystem& system, float alpha);

}  // namespace Games
