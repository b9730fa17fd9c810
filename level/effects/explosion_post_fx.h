#pragma once
// Shock waves on the screen: up to m_MaxWaves ripples at once, each expanding
// from a point of the screen (fractions 0..1 from the bottom left). The camera's
// image is drawn on a screen-covering grid whose shader displaces it by the
// running waves. Off while no wave runs; the first emission switches it on and
// it switches itself off in the frame in which the last wave ends.
// Times are seconds since the level scene was loaded.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "level/effects/image_effect_base.h"

namespace Games {

class MFExplosionPostFX : public ImageEffectBase {
public:
    // What a caller asks for.
    struct S_WaveParams {
        float m_Amplitude = 0.3f;
        float m_Freq = 20;
        float m_Speed = 1.4f;     // screen widths per second
        float m_Duration = 1.5f;  // seconds
        float m_Radius = 1;       // screen widths over which the wave fades; above 0
        float m_Delay = 0;        // seconds before the wave starts
        engine::Color m_WaveColor = engine::Color::white();

        S_WaveParams() = default;
        S_WaveParams(float amplitude, float freq, float speed, float duration, float radius, float delay)
            : m_Amplitude(amplitude),
              m_Freq(freq),
              m_Speed(speed),
              m_Duration(duration),
              m_Radius(radius),
              m_Delay(delay) {}
        static void describe(engine::TypeBuilder<S_WaveParams>& t);
    };
    // One running wave.
    struct S_WaveEmitter {
        engine::Vector2 m_Center;
        float m_Amplitude = 0, m_Frequency = 0, m_Speed = 0, m_DistAtt = 0, m_StartTime = 0, m_Duration = 0;
        int m_SlotIdx = 0;
        engine::Color m_color = engine::Color::white();
    };

    MFExplosionPostFX() : ImageEffectBase("Effects/ExplosionWaves") {}
    static MFExplosionPostFX* ins() { return ins_; }

    int m_ScreenGridXRes = 30;  // grid vertices across (at least 2)
    int m_ScreenGridYRes = 25;  // grid vertices up (at least 2)
    int m_MaxWaves = 4;         // the shader has four slots

    void EmitGrenadeExplosionWave(engine::Vector2 normScreenPos, const S_WaveParams& p);
    void SetWaveShaderParams(int slot, const engine::Vector4& set0, const engine::Vector4& set1);
    void SetupWaveShaderParams(const S_WaveEmitter& e);
    void DoInit();
    void InitMeshes();
    void UpdateEmitters();

    const std::vector<S_WaveEmitter>& ActiveWaves() const { return m_ActiveWaves; }
    const std::vector<int>& FreeSlots() const { return m_FreeWaveEmitterSlots; }  // top is the back
    const engine::Mesh* GridMesh() const { return m_Mesh.get(); }

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<MFExplosionPostFX>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_late_update() override;

private:
    float Now() const;

    std::unique_ptr<engine::Mesh> m_Mesh;
    std::vector<S_WaveEmitter> m_ActiveWaves;
    std::vector<int> m_FreeWaveEmitterSlots;
    static inline MFExplosionPostFX* ins_ = nullptr;
};

// On an explosion template: emits one wave when the template is shown (after
// DelayTime seconds with Delay), at the middle of the screen or, with
// useSkillPos, where the main camera sees the object.
class ScreenExplosion : public engine::Component {
public:
    bool Delay = false;
    float DelayTime = 0;
    MFExplosionPostFX::S_WaveParams Params;
    bool useSkillPos = false;
    bool delayed = false;
    float delayTimer = 0;

    void StartEffect();
    static void describe(engine::TypeBuilder<ScreenExplosion>& t);

protected:
    void on_enable() override;
    void on_update() override;
};

// Debug: emits a wave where the left mouse button goes down.
class MFExplosionTester : public engine::Component {
public:
    MFExplosionPostFX::S_WaveParams Params;
    static void describe(engine::TypeBuilder<MFExplosionTester>& t);

protected:
    void on_update() override;
};

}  // namespace Games
