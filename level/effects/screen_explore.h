#pragma once
// Screen distortions. QeltScreenExplore draws the image on a grid of quads
// whose shader pushes it out from `center` along a ring whose radius follows a
// curve over `time` seconds, then switches itself off. QeltScreenExploreIn is
// a steady distortion by "_RPQ" around a centre, one blit.
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"
#include "level/effects/image_effect_base.h"

namespace Games {

class QeltScreenExplore : public ImageEffectBase {
public:
    QeltScreenExplore() : ImageEffectBase("Effects/ScreenExplore") {}
    static QeltScreenExplore* instance() { return instance_; }

    int screenWidth = 30;   // quads across
    int screenHeight = 25;  // quads up
    float amplitude = 0;
    float range = 0.1f;
    float rangeMulti = 1;
    engine::Vector2 center{0.5f, 0.5f};
    float power = 10;
    engine::Curve curve;
    float time = 1;
    float timer = 0;

    // On the scene's instance; logs once and does nothing without one.
    static void Explore(const engine::Curve& curve, engine::Vector2 center, float time, float rangeMulti);
    void Exp(const engine::Curve& curve, engine::Vector2 center, float time, float rangeMulti);

    // The grid of screenWidth x screenHeight quads over 0..1, column by column,
    // corners (x1, y0), (x0, y0), (x0, y1), (x1, y1) at depth -1 with uv = position.
    static void BuildGrid(engine::Mesh& mesh, int columns, int rows);

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltScreenExplore>& t);

protected:
    void on_create() override;
    void on_destroy() override;
    void on_update() override;

private:
    static inline QeltScreenExplore* instance_ = nullptr;
    engine::Mesh grid_{"screen explore grid"};
    int gridColumns_ = 0, gridRows_ = 0;
};

class QeltScreenExploreIn : public ImageEffectBase {
public:
    QeltScreenExploreIn() : ImageEffectBase("Effects/ScreenExploreIn") {}
    static QeltScreenExploreIn* instance() { return instance_; }

    engine::Vector2 center{0.5f, 0.5f};
    float R = 0, P = 0, Q = 0;

    void on_render_image(engine::RenderContext& ctx, const engine::TexturePtr& source,
                         const engine::TexturePtr& destination) override;
    static void describe(engine::TypeBuilder<QeltScreenExploreIn>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline QeltScreenExploreIn* instance_ = nullptr;
};

}  // namespace Games
