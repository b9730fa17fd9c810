/*
 * Draws explosion ripples over the screen image by rendering a grid mesh with up to four wave
 * parameter sets on one material. ScreenExplosion and the mouse tester call
 * EmitGrenadeExplosionWave, which takes a free slot, records the wave and enables the effect. Each
 * late update retires expired waves, returns their slots and disables the effect when none are
 * left. on_render_image uploads the remaining waves and draws. Slots, start times and the shader's
 * clock must agree, so all times come from Now().
 */
#include "level/effects/explosion_post_fx.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

namespace {

// The smallest radius used: a radius of 0 would make the attenuation infinite.
constexpr float kMinRadius = 0.001f;

// Indexed by wave slot; the two vectors of a slot together hold one wave's parameters.
const char* const kSet0[] = {"_Wave0ParamSet0", "_Wave1ParamSet0", "_Wave2ParamSet0", "_Wave3ParamSet0"};
const char* const kSet1[] = {"_Wave0ParamSet1", "_Wave1ParamSet1", "_Wave2ParamSet1", "_Wave3ParamSet1"};

}  // namespace

void MFExplosionPostFX::on_create() {
    ins_ = this;
    // Mesh and slots are made ready before the effect goes to sleep, so the first emitted wave
    // only has to enable it.
    DoInit();
    set_enabled(false);
}

void MFExplosionPostFX::on_destroy() {
    ImageEffectBase::on_destroy();
    if (ins_ == this) ins_ = nullptr;
}

// Seconds since the scene loaded. Start times, expiry and _WaveTime share this clock; mixing in
// another would shift the waves' phase and lifetime.
float MFExplosionPostFX::Now() const { return engine::Component::time().time_since_scene_load(); }

void MFExplosionPostFX::DoInit() {
    InitMeshes();
    // The free list works as a stack: with m_MaxWaves at 4 it holds 0, 1, 2, 3 and the first wave
    // takes slot 3.
    m_FreeWaveEmitterSlots.clear();
    for (int i = 0; i < m_MaxWaves; ++i) m_FreeWaveEmitterSlots.push_back(i);
}

void MFExplosionPostFX::InitMeshes() {
    int nx = m_ScreenGridXRes, ny = m_ScreenGridYRes;
    // Two vertices per axis are the least that form a cell, and the position formula below divides
    // by nx - 1 and ny - 1. Only the local copies are raised; the fields keep their values.
    if (nx < 2 || ny < 2) {
        ReportOnce("grid", "[Effect] " + name() + ": explosion grid " + std::to_string(nx) + " x " +
                               std::to_string(ny) + " is too small; at least 2 x 2 vertices are used");
        nx = std::max(nx, 2);
        ny = std::max(ny, 2);
    }
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector2> uvs;
    positions.reserve(static_cast<std::size_t>(nx) * ny);
    for (int i = 0; i < ny; ++i)
        for (int j = 0; j < nx; ++j) {
            // Spreads vertices evenly over 0 to 1 with both edges included: nx = 3 gives x = 0,
            // 0.5 and 1. The same pair serves as position and uv.
            const engine::Vector2 p(static_cast<float>(j) / (nx - 1), static_cast<float>(i) / (ny - 1));
            positions.emplace_back(p.x, p.y, 0.0f);
            uvs.push_back(p);
        }
    std::vector<std::uint32_t> indices;
    indices.reserve(6u * (nx - 1) * (ny - 1));
    for (int a = 0; a < ny - 1; ++a)
        for (int j = 0; j < nx - 1; ++j) {
            // Vertices are stored row by row, so a + 1 is the next row. With nx = 3, the first
            // cell has c = 3, d = 1, e = 0 and gives triangles (3, 1, 0) and (3, 4, 1), which
            // share the edge from 3 to 1.
            const auto c = static_cast<std::uint32_t>(j + (a + 1) * nx);
            const auto d = static_cast<std::uint32_t>(j + a * nx + 1);
            const auto e = static_cast<std::uint32_t>(j + a * nx);
            indices.insert(indices.end(), {c, d, e, c, c + 1, d});
        }
    m_Mesh = std::make_unique<engine::Mesh>("explosion grid");
    m_Mesh->set_positions(std::move(positions));
    m_Mesh->set_uvs(std::move(uvs));
    m_Mesh->set_indices(std::move(indices));
}

void MFExplosionPostFX::EmitGrenadeExplosionWave(engine::Vector2 normScreenPos, const S_WaveParams& p) {
    // When every slot is taken the new wave is dropped; running waves are not cut short.
    if (m_FreeWaveEmitterSlots.empty()) return;
    set_enabled(true);
    const int slot = m_FreeWaveEmitterSlots.back();
    m_FreeWaveEmitterSlots.pop_back();
    float radius = p.m_Radius;
    // Written as a negated comparison so that a NaN radius is replaced as well.
    if (!(radius >= kMinRadius)) {
        ReportOnce("radius", "[Effect] " + name() + ": wave radius " + std::to_string(p.m_Radius) +
                                 " is not above 0; 0.001 is used");
        radius = kMinRadius;
    }
    S_WaveEmitter e;
    e.m_Center = normScreenPos;
    e.m_Amplitude = p.m_Amplitude;
    e.m_Frequency = p.m_Freq;
    e.m_Speed = p.m_Speed;
    // Stored as a reciprocal: a radius of 0.5 becomes 2, and the minimum of 0.001 caps it at 1000.
    e.m_DistAtt = 1 / radius;
    e.m_StartTime = Now() + p.m_Delay;
    e.m_Duration = p.m_Delay + p.m_Duration;
    e.m_SlotIdx = slot;
    e.m_color = p.m_WaveColor;
    m_ActiveWaves.push_back(e);
}

void MFExplosionPostFX::on_late_update() { UpdateEmitters(); }

void MFExplosionPostFX::UpdateEmitters() {
    const float now = Now();
    // Walks from the back so that erasing an entry moves only those already checked. The slot is
    // returned before the erase, because e refers to the erased element.
    for (std::size_t k = m_ActiveWaves.size(); k-- > 0;) {
        const S_WaveEmitter& e = m_ActiveWaves[k];
        if (e.m_Duration < now - e.m_StartTime) {
            m_FreeWaveEmitterSlots.push_back(e.m_SlotIdx);
            m_ActiveWaves.erase(m_ActiveWaves.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // Sleeping stops the per-frame work; the next emitted wave enables the effect again.
    if (m_ActiveWaves.empty()) set_enabled(false);
}

void MFExplosionPostFX::SetWaveShaderParams(int slot, const engine::Vector4& set0, const engine::Vector4& set1) {
    // Keeps the index inside the four-entry name tables.
    if (slot < 0 || slot > 3) return;
    material()->set_vector(kSet0[slot], set0);
    material()->set_vector(kSet1[slot], set1);
}

void MFExplosionPostFX::SetupWaveShaderParams(const S_WaveEmitter& e) {
    // The last component is 1 for a live wave, while cleared slots hold 0 there.
    SetWaveShaderParams(e.m_SlotIdx, {e.m_Center.x, e.m_Center.y, e.m_Amplitude, e.m_Frequency},
                        {e.m_DistAtt, e.m_Speed, e.m_StartTime, 1});
}

void MFExplosionPostFX::on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                                        const engine::TexturePtr& destination) {
    // The image must still reach the destination when the effect cannot draw, so the source is
    // copied through unchanged.
    if (!m_Mesh) {
        ctx.blit(source, destination);
        ReportOnce("mesh", "Explosion PostFX subsystem not initialized correctly");
        return;
    }
    if (!CanDraw(0)) {
        // Leaving the destination untouched would pass on whatever the pooled target held.
        ctx.blit(source, destination);
        ReportOnce("pass", "Unable to set material pass");
        return;
    }
    engine::RenderDevice& device = ctx.device();
    // Remembered so that later drawing finds the device's target as it was before this pass.
    const engine::Texture* previous = device.target();
    ctx.set_target(destination);
    // The material keeps its vectors between frames, so all slots are zeroed first; otherwise a
    // finished wave's slot would still hold its last parameters.
    for (int slot = 0; slot < m_MaxWaves; ++slot) SetWaveShaderParams(slot, {}, {});
    engine::Material* m = material();
    m->set_main_texture(source);
    const float w = static_cast<float>(source->width()), h = static_cast<float>(source->height());
    // Half a texel in x and y, then the aspect scale: a 1920 x 1080 source gives h / w = 0.5625.
    m->set_vector("_UVOffsAndAspectScale", {0.5f / w, 0.5f / h, 1, h / w});
    for (const S_WaveEmitter& e : m_ActiveWaves) {
        SetupWaveShaderParams(e);
        m->set_color("_WaveColor", e.m_color);
    }
    m->set_float("_WaveTime", Now());
    ctx.draw_mesh(*m_Mesh, engine::Matrix4x4::identity(), *m, 0, engine::Matrix4x4::identity(),
                  engine::Matrix4x4::identity());
    // Drops the source from the material, so it does not stay referenced after the pass.
    m->set_main_texture(nullptr);
    if (device.target() != previous) device.set_target(previous);
}

void MFExplosionPostFX::describe(engine::TypeBuilder<MFExplosionPostFX>& t) {
    t.base<ImageEffectBase>()
        .field("m_ScreenGridXRes", &MFExplosionPostFX::m_ScreenGridXRes)
        .field("m_ScreenGridYRes", &MFExplosionPostFX::m_ScreenGridYRes)
        .field("m_MaxWaves", &MFExplosionPostFX::m_MaxWaves);
}

void MFExplosionPostFX::S_WaveParams::describe(engine::TypeBuilder<S_WaveParams>& t) {
    t.field("m_Amplitude", &S_WaveParams::m_Amplitude)
        .field("m_Freq", &S_WaveParams::m_Freq)
        .field("m_Speed", &S_WaveParams::m_Speed)
        .field("m_Duration", &S_WaveParams::m_Duration)
        .field("m_Radius", &S_WaveParams::m_Radius)
        .field("m_Delay", &S_WaveParams::m_Delay)
        .field("m_WaveColor", &S_WaveParams::m_WaveColor);
}

// --- ScreenExplosion ---

void ScreenExplosion::on_enable() {
    // Resetting here rather than at creation lets an object that is disabled and enabled again
    // play its wave each time.
    delayTimer = 0;
    delayed = false;
    if (!Delay) StartEffect();
}

void ScreenExplosion::on_update() {
    // Without Delay the wave was already emitted in on_enable; delayed keeps the timed one from
    // firing twice.
    if (!Delay || delayed) return;
    delayTimer += time().delta_time();
    if (delayTimer > DelayTime) {
        delayed = true;
        StartEffect();
    }
}

void ScreenExplosion::StartEffect() {
    MFExplosionPostFX* fx = MFExplosionPostFX::ins();
    if (!fx) {
        static bool reported = false;
        if (!reported)
            engine::log::error("[Effect] The explosion post effect is missing from the camera; the wave is skipped");
        reported = true;
        return;
    }
    // The screen centre is the default and also the fallback when useSkillPos is set but the scene
    // has no main camera.
    engine::Vector2 position(0.5f, 0.5f);
    if (useSkillPos) {
        if (engine::Camera* camera = engine::Camera::main(world())) {
            const engine::Vector3 v = camera->world_to_viewport_point(transform().position());
            position = {v.x, v.y};
        }
    }
    fx->EmitGrenadeExplosionWave(position, Params);
}

void ScreenExplosion::describe(engine::TypeBuilder<ScreenExplosion>& t) {
    t.field("Delay", &ScreenExplosion::Delay)
        .field("DelayTime", &ScreenExplosion::DelayTime)
        .field("Params", &ScreenExplosion::Params)
        .field("useSkillPos", &ScreenExplosion::useSkillPos);
}

// --- MFExplosionTester ---

void MFExplosionTester::on_update() {
    const engine::Input* input = engine::find_input(world());
    if (!input || !input->mouse_button_down(engine::MouseButton::Left)) return;
    MFExplosionPostFX* fx = MFExplosionPostFX::ins();
    engine::Camera* camera = engine::Camera::main(world());
    if (!fx || !camera) return;
    // Dividing pixels by the camera's size gives the 0 to 1 position the wave expects: x = 480 on
    // a 1920-pixel view becomes 0.25.
    const engine::Vector2 mouse = input->mouse_position();
    fx->EmitGrenadeExplosionWave(
        {mouse.x / static_cast<float>(camera->pixel_width()), mouse.y / static_cast<float>(camera->pixel_height())},
        Params);
}

void MFExplosionTester::describe(engine::TypeBuilder<MFExplosionTester>& t) {
    t.field("Params", &MFExplosionTester::Params);
}

}  // namespace Games
