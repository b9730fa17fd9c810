#pragma once
// Sprite-sheet animation on the "_MainTex" of a trail's or line's material:
// the texture is scaled to one cell of a columns x rows sheet and its offset
// steps one cell every 1 / FPS seconds, row by row, wrapping after the last.
// At most one cell advances per frame. The renderer is the `Trail` set on the
// template, else the one on the component's own object.
#include "engine/math/vector.h"
#include "engine/render/effect_renderers.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

// The sheet-stepping state shared by both animators.
struct SpriteSheetState {
    engine::Vector2 SheetSize{1, 1};  // columns, rows; below 1 counts as 1
    int FPS = 1;
    bool randomStarting = true;
    float timer = 0;
    float SPF = 1;
    engine::Vector2 frame;

    // Resets the timer and frame; returns the texture scale.
    engine::Vector2 Begin();
    // Advances by `dt`; true (with the new texture offset in `offset`) when a cell was stepped.
    bool Step(float dt, engine::Vector2& offset);
    // Columns and rows as whole numbers, at least 1.
    engine::Vector2 Cells() const;
};

template <class RendererT>
class SpriteSheetAnimator : public engine::Component {
public:
    engine::Handle<RendererT> Trail;
    engine::Vector2 SheetSize{1, 1};
    int FPS = 1;
    bool randomStarting = true;

    const SpriteSheetState& State() const { return state_; }
    static void describe(engine::TypeBuilder<SpriteSheetAnimator>& t);

protected:
    void on_enable() override;
    void on_update() override;

private:
    engine::Material* TargetMaterial();
    SpriteSheetState state_;
};

class TrailSpriteSheetAnim_origin : public SpriteSheetAnimator<engine::TrailRenderer> {
public:
    static void describe(engine::TypeBuilder<TrailSpriteSheetAnim_origin>& t);
};

class LineSpriteSheetaAnimation : public SpriteSheetAnimator<engine::LineRenderer> {
public:
    static void describe(engine::TypeBuilder<LineSpriteSheetaAnimation>& t);
};

}  // namespace Games
