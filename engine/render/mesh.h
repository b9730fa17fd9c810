#pragma once
// Triangle (or line) meshes on the CPU; devices mirror them on the GPU. Every
// setter bumps the version so the next draw re-uploads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu_resource.h"
#include "engine/render/shader_properties.h"

namespace engine {

enum class Topology { Triangles, Lines };

class Mesh;

// A coarser stand-in for a mesh, drawn while the mesh's bounding sphere spans
// fewer than `below_pixels` pixels across on screen (see Mesh::detail_for).
struct DetailLevel {
    float below_pixels = 0;
    std::shared_ptr<const Mesh> mesh;
};

// A range of indices drawn with one material (a renderer's material i draws submesh i).
struct SubMesh {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class Mesh : public GpuResource {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Normals, texture coordinates and colours are optional: empty, or one per position.
    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& submeshes() const { return submeshes_; }
    Topology topology() const { return topology_; }
    const Bounds& bounds() const { return bounds_; }
    std::size_t vertex_count() const { return positions_.size(); }

    void set_positions(std::vector<Vector3> p);
    void set_normals(std::vector<Vector3> n);
    void set_uvs(std::vector<Vector2> uv);
    void set_colors(std::vector<Color> c);
    // Indices as one submesh covering them all.
    void set_indices(std::vector<std::uint32_t> i, Topology topology = Topology::Triangles);
    void set_submeshes(std::vector<SubMesh> s);
    void clear();

    // Coarser versions of this mesh for small on-screen sizes; each must have the
    // same submeshes. Any change of the positions or indices drops them.
    void set_detail_levels(std::vector<DetailLevel> levels);
    const std::vector<DetailLevel>& detail_levels() const { return levels_; }
    // The mesh to draw when the bounding sphere spans `pixels` on screen: the
    // coarsest level whose limit is above it, else this mesh.
    const Mesh& detail_for(float pixels) const;

    // Smooth normals from the triangles (area weighted).
    void recalculate_normals();
    // True when every index is in range and every optional stream matches the positions.
    bool valid() const;

private:
    void recalculate_bounds();

    std::string name_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> submeshes_;
    Topology topology_ = Topology::Triangles;
    Bounds bounds_;
    std::vector<DetailLevel> levels_;  // by limit, smallest first
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
