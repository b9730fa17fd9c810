#pragma once
// Mesh effects for plain (simple) images: moved corners, and two cut corners.
#include <vector>

#include "engine/ui/graphic.h"

// Moves each corner of a simple image by its own offset (local units).
class ClipImageByMoveVert : public engine::ui::MeshEffect {
public:
    engine::Vector2 LT, LB, RT, RB;
    std::vector<engine::ui::UIVertex> list;

    void modify_mesh(engine::ui::MeshBuilder& mesh) override;
    static void describe(engine::TypeBuilder<ClipImageByMoveVert>& t);
};

// Cuts the bottom-left and top-right corners off a simple image, drawing it as
// two quads that meet along a diagonal.
class SoulStoneClipEffect : public engine::ui::MeshEffect {
public:
    static constexpr float half = 2;
    static constexpr float sort = 0.25f;
    static constexpr float longer = 0.75f;
    std::vector<engine::ui::UIVertex> list;

    void modify_mesh(engine::ui::MeshBuilder& mesh) override;
};
