/*
 * Animates a texture sheet on a trail or line renderer by moving the material's texture offset
 * from cell to cell. SpriteSheetState does the counting without knowing the renderer; the animator
 * template loads it on enable, writes the cell size as texture scale, and then writes an offset
 * whenever a step reports a new cell.
 */
#include "level/effects/sprite_sheet_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Games {

engine::Vector2 SpriteSheetState::Cells() const {
    // Whole cells, at least one each way, so the divisions elsewhere are never by zero: a size of
    // (4.7, 0) becomes 4 x 1.
    return {std::max(1.0f, std::floor(SheetSize.x)), std::max(1.0f, std::floor(SheetSize.y))};
}

engine::Vector2 SpriteSheetState::Begin() {
    const engine::Vector2 cells = Cells();
    timer = 0;
    SPF = FPS > 0 ? 1.0f / static_cast<float>(FPS) : 0.0f;
    frame = {0, 0};
    if (randomStarting) {
        engine::Random& random = engine::shared_random();
        frame = {static_cast<float>(random.range_int(0, static_cast<int>(cells.x))),
                 static_cast<float>(random.range_int(0, static_cast<int>(cells.y)))};
    }
    return {1 / cells.x, 1 / cells.y};
}

bool SpriteSheetState::Step(float dt, engine::Vector2& offset) {
    // SPF is 0 in this case, and without this return every call would advance a cell.
    if (FPS <= 0) return false;  // a still sheet
    timer += dt;
    if (timer < SPF) return false;
    // Keeps the remainder, so at 10 FPS a timer of 0.12 steps and carries 0.02 on. A call moves
    // one cell at most; after a long frame the following calls catch up.
    timer -= SPF;
    const engine::Vector2 cells = Cells();
    frame.x += 1;
    if (frame.x >= cells.x) {
        frame.x = 0;
        frame.y += 1;
        if (frame.y >= cells.y) frame.y = 0;
    }
    // Cells run along x first: on a 4 x 2 sheet, cell (3, 0) is followed by (0, 1) with offset (0,
    // 0.5), and (3, 1) by (0, 0).
    offset = {frame.x / cells.x, frame.y / cells.y};
    return true;
}

template <class RendererT>
engine::Material* SpriteSheetAnimator<RendererT>::TargetMaterial() {
    // Looked up on each call, so a Trail assigned later is picked up; without one, the renderer on
    // the same object is used.
    RendererT* r = Trail ? Trail.get() : get_component<RendererT>();
    return r ? r->material() : nullptr;
}

template <class RendererT>
void SpriteSheetAnimator<RendererT>::on_enable() {
    if (SheetSize.x < 1 || SheetSize.y < 1)
        engine::log::warning("[Effect] " + name() + ": sprite sheet size below 1 x 1; 1 cell is used for it");
    // The settings are copied here, so changing them during a run has no effect until the next
    // enable.
    state_.SheetSize = SheetSize;
    state_.FPS = FPS;
    state_.randomStarting = randomStarting;
    const engine::Vector2 scale = state_.Begin();
    if (engine::Material* m = TargetMaterial()) m->set_texture_scale("_MainTex", scale);
}

template <class RendererT>
void SpriteSheetAnimator<RendererT>::on_update() {
    engine::Vector2 offset;
    if (!state_.Step(time().delta_time(), offset)) return;
    if (engine::Material* m = TargetMaterial()) m->set_texture_offset("_MainTex", offset);
}

template <class RendererT>
void SpriteSheetAnimator<RendererT>::describe(engine::TypeBuilder<SpriteSheetAnimator>& t) {
    t.field("Trail", &SpriteSheetAnimator::Trail)
        .field("SheetSize", &SpriteSheetAnimator::SheetSize)
        .field("FPS", &SpriteSheetAnimator::FPS)
        .field("randomStarting", &SpriteSheetAnimator::randomStarting);
}

// The template's members are defined in this .cpp, so each renderer type it is used with needs an
// instantiation here to link.
template class SpriteSheetAnimator<engine::TrailRenderer>;
template class SpriteSheetAnimator<engine::LineRenderer>;

void TrailSpriteSheetAnim_origin::describe(engine::TypeBuilder<TrailSpriteSheetAnim_origin>& t) {
    t.base<SpriteSheetAnimator<engine::TrailRenderer>>();
}

void LineSpriteSheetaAnimation::describe(engine::TypeBuilder<LineSpriteSheetaAnimation>& t) {
    t.base<SpriteSheetAnimator<engine::LineRenderer>>();
}

}  // namespace Games
