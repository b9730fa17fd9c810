/*
 * Holds the mesh's CPU streams and what is derived from them: bounds, smooth normals and the
 * choice of detail level. Setters accept streams in any sizes, so a mesh may be inconsistent while
 * it is being built; valid() checks the finished result.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

void Mesh::set_positions(std::vector<Vector3> p) {
    positions_ = std::move(p);
    // The coarser meshes were made for the old shape.
    levels_.clear();
    recalculate_bounds();
    touch();
}

void Mesh::set_normals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    touch();
}

void Mesh::set_uvs(std::vector<Vector2> uv) {
    uvs_ = std::move(uv);
    touch();
}

void Mesh::set_colors(std::vector<Color> c) {
    colors_ = std::move(c);
    touch();
}

void Mesh::set_indices(std::vector<std::uint32_t> i, Topology topology) {
    indices_ = std::move(i);
    levels_.clear();
    topology_ = topology;
    // This replaces earlier submeshes, so set_submeshes() has to come after set_indices().
    submeshes_ = {SubMesh{0, static_cast<std::uint32_t>(indices_.size())}};
    touch();
}

void Mesh::set_submeshes(std::vector<SubMesh> s) {
    submeshes_ = std::move(s);
    touch();
}

void Mesh::clear() {
    positions_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    submeshes_.clear();
    levels_.clear();
    bounds_ = {};
    touch();
}

void Mesh::set_detail_levels(std::vector<DetailLevel> levels) {
    std::erase_if(levels, [](const DetailLevel& l) { return !l.mesh; });
    std::sort(levels.begin(), levels.end(),
              [](const DetailLevel& a, const DetailLevel& b) { return a.below_pixels < b.below_pixels; });
    // No touch() here: the mesh's own streams are unchanged, so nothing needs uploading again.
    levels_ = std::move(levels);
}

const Mesh& Mesh::detail_for(float pixels) const {
    // Levels are sorted by limit, so the first match is the coarsest. With limits 50 and 200, 30
    // pixels picks the first, 120 the second, and 200 this mesh.
    for (const DetailLevel& l : levels_)
        if (pixels < l.below_pixels) return *l.mesh;
    return *this;
}

void Mesh::recalculate_bounds() {
    if (positions_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = positions_[0], hi = positions_[0];
    for (const Vector3& p : positions_) {
        lo = min(lo, p);
        hi = max(hi, p);
    }
    bounds_ = Bounds::from_min_max(lo, hi);
}

void Mesh::recalculate_normals() {
    std::vector<Vector3> n(positions_.size(), Vector3::zero());
    if (topology_ == Topology::Triangles) {
        for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
            const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
            if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
            // The cross product's length is twice the triangle's area, so summing it unnormalized
            // gives larger faces more weight.
            const Vector3 face = cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    }
    for (Vector3& v : n) {
        // Vertices without a usable face sum, such as unreferenced ones, get the up vector because
        // a zero vector cannot be normalized.
        v = v.squared_length() > 0.0f ? v.normalized() : Vector3::up();
    }
    set_normals(std::move(n));
}

bool Mesh::valid() const {
    const std::size_t count = positions_.size();
    auto matches = [count](std::size_t s) { return s == 0 || s == count; };
    if (!matches(normals_.size()) || !matches(uvs_.size()) || !matches(colors_.size())) return false;
    if (std::any_of(indices_.begin(), indices_.end(), [count](std::uint32_t i) { return i >= count; })) return false;
    return std::all_of(submeshes_.begin(), submeshes_.end(), [this](const SubMesh& s) {
        // Adding in size_t keeps a large first plus count from wrapping in 32 bits.
        return static_cast<std::size_t>(s.first) + s.count <= indices_.size();
    });
}

}  // namespace engine
