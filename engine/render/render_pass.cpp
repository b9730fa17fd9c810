#include "engine/render/render_pass.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

RectInt to_pixels(const Rect& r) {
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

// `replacement`, when given, draws every item with the item's material values.
void draw_items(RenderContext& ctx, const CameraView& view, const std::vector<RenderItem>& items,
                const Material* replacement) {
    const Matrix4x4 v = view.view_matrix(), p = view.projection_matrix();
    ctx.globals().set_vector("_WorldSpaceCameraPos", Vector4(view.position, 1));
    for (const RenderItem& item : items) {
        if (!item.mesh || !item.material) continue;
        if (replacement)
            ctx.draw_mesh(*item.mesh, item.model, *replacement, -1, v, p, item.submesh, &item.material->properties());
        else
            ctx.draw_mesh(*item.mesh, item.model, *item.material, -1, v, p, item.submesh);
    }
}

}  // namespace

void sort_for_drawing(std::vector<RenderItem>& items, const CameraView& view) {
    const Vector3 forward = view.rotation * Vector3::forward();
    auto depth = [&](const RenderItem& i) { return dot(i.sort_position - view.position, forward); };
    std::stable_sort(items.begin(), items.end(), [&](const RenderItem& a, const RenderItem& b) {
        const int qa = a.material->render_queue(), qb = b.material->render_queue();
        if (qa != qb) return qa < qb;
        // Transparent items blend over what is behind them; opaque ones go
        // nearest first so that the depth test rejects the hidden pixels of
        // what follows before they are shaded (the software rasterizer's
        // largest cost is shading).
        const float da = depth(a), db = depth(b);
        if (da != db) return qa >= render_queue::transparent ? da > db : da < db;
        return a.sorting_order < b.sorting_order;
    });
}

void render_camera(RenderContext& ctx, const CameraPass& pass, std::vector<RenderItem> items) {
    std::erase_if(items, [](const RenderItem& i) { return !i.mesh || !i.material; });
    std::optional<Material> replacement;
    if (pass.replacement) {
        replacement.emplace(pass.replacement, pass.replacement->name());
        if (!pass.replacement_tag.empty())
            std::erase_if(items, [&](const RenderItem& i) { return i.material->shader()->tag(pass.replacement_tag).empty(); });
    }
    sort_for_drawing(items, pass.view);
    RenderDevice& device = ctx.device();
    const RectInt viewport = to_pixels(pass.view.pixel_rect());
    if (viewport.width <= 0 || viewport.height <= 0) return;

    TexturePtr scene;
    CameraView view = pass.view;
    if (!pass.effects.empty()) {
        // The scene fills a whole temporary target of the viewport's size.
        scene = ctx.pool().get(viewport.width, viewport.height, true);
        device.set_target(scene.get());
        view.lens.viewport = Rect(0, 0, 1, 1);
        view.target_width = viewport.width;
        view.target_height = viewport.height;
    } else {
        device.set_target(pass.target.get());
        device.set_viewport(viewport);
    }
    switch (pass.clear) {
        case ClearMode::Color: device.clear(pass.background, true); break;
        case ClearMode::DepthOnly: device.clear(std::nullopt, true); break;
        case ClearMode::Nothing: break;
    }
    draw_items(ctx, view, items, replacement ? &*replacement : nullptr);
    if (!scene) return;
    // A temporary target must not keep the camera's viewport from an earlier frame.
    ctx.set_viewport_of(nullptr, std::nullopt);

    TexturePtr source = scene;
    for (std::size_t i = 0; i < pass.effects.size(); ++i) {
        const bool last = i + 1 == pass.effects.size();
        TexturePtr destination = last ? TexturePtr() : ctx.pool().get(viewport.width, viewport.height, false);
        if (last) {
            // The final pass lands at the camera's viewport of its own target.
            ctx.set_viewport_of(pass.target.get(), viewport);
            destination = pass.target;
        }
        pass.effects[i](ctx, source, destination);
        ctx.pool().release(source);
        source = destination;
    }
    ctx.set_viewport_of(nullptr, std::nullopt);
}

}  // namespace engine
