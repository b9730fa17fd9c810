#include "foundation/uicomponents/mesh_effects.h"

#include "engine/base/log.h"

namespace {

// The shared start: the stream of a simple image (six vertices) or an error.
bool take_simple_stream(const engine::Component& effect, const engine::ui::MeshBuilder& mesh,
                        std::vector<engine::ui::UIVertex>& list) {
    if (!effect.is_active_and_enabled()) return false;
    list.clear();
    mesh.triangle_stream(list);
    if (list.size() != 6) {
        engine::log::error("这个组件只能用在simple的image上");
        return false;
    }
    return true;
}

}  // namespace

void ClipImageByMoveVert::modify_mesh(engine::ui::MeshBuilder& mesh) {
    if (!take_simple_stream(*this, mesh, list)) return;
    // Stream corners: 0 bottom-left, 1 top-left, 2 and 3 top-right, 4 bottom-right, 5 bottom-left.
    const engine::Vector2 offsets[6] = {LB, LT, RT, RT, RB, LB};
    for (int i : {5, 0, 1, 2, 3, 4}) {
        engine::ui::UIVertex v = list[std::size_t(i)];
        v.position = v.position + engine::Vector3(offsets[i], 0.0f);
        v.uv2 = v.uv3 = engine::Vector2::zero();
        list[std::size_t(i)] = v;
    }
    mesh.set_triangle_stream(list);
}

void SoulStoneClipEffect::modify_mesh(engine::ui::MeshBuilder& mesh) {
    if (!take_simple_stream(*this, mesh, list)) return;
    const engine::ui::UIVertex& bl = list[0];
    const engine::ui::UIVertex& tr = list[2];
    const float x0 = bl.position.x, y0 = bl.position.y;
    const float W = tr.position.x - x0, H = tr.position.y - y0;
    const float hu = (tr.uv0.x - bl.uv0.x) / half, hv = (tr.uv0.y - bl.uv0.y) / half;
    const engine::Vector2 c{bl.uv0.x + hu, bl.uv0.y + hv};
    const engine::ui::Color32 k = bl.color;
    struct Corner {
        float x, y, u, v;
    };
    const Corner corners[8] = {
        {x0, y0 + H * sort, -hu, -hv * 0.5f},
        {x0, y0 + H, -hu, hv},
        {x0 + W * longer, y0 + H, hu * 0.5f, hv},
        {x0 + W * sort, y0, -hu * 0.5f, -hv},
        {x0 + W * longer, y0 + H, hu * 0.5f, hv},
        {x0 + W, y0 + H * longer, hu, hv * 0.5f},
        {x0 + W, y0, hu, -hv},
        {x0 + W * sort, y0, -hu * 0.5f, -hv},
    };
    mesh.clear();
    for (const Corner& p : corners) {
        // Only position, colour and the first texture coordinate are carried.
        engine::ui::UIVertex v{};
        v.position = {p.x, p.y, 0};
        v.normal = engine::Vector3::zero();
        v.tangent = engine::Vector4::zero();
        v.color = k;
        v.uv0 = c + engine::Vector2(p.u, p.v);
        mesh.add_vertex(v);
    }
    mesh.add_triangle(0, 1, 2);
    mesh.add_triangle(2, 3, 0);
    mesh.add_triangle(4, 5, 6);
    mesh.add_triangle(6, 7, 4);
}
