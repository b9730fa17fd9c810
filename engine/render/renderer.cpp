/*
 * Manages each renderer's material slots and turns a mesh into draw items for a camera view. A
 * slot holds a shared material until material() replaces it with a private copy; a parallel list
 * of flags records which slots were replaced. Both lists must keep the same length, and collect()
 * reads whatever the slots hold at that moment.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

const MaterialPtr& Renderer::shared_material(std::size_t index) const {
    // Gives an index past the end something lasting to refer to, as the function returns a
    // reference.
    static const MaterialPtr none;
    return index < materials_.size() ? materials_[index] : none;
}

// Setting slot 2 of an empty renderer leaves slots 0 and 1 null, and collect() skips those.
void Renderer::set_shared_material(MaterialPtr m, std::size_t index) {
    if (index >= materials_.size()) {
        materials_.resize(index + 1);
        instanced_.resize(index + 1, false);
    }
    materials_[index] = std::move(m);
    instanced_[index] = false;
}

void Renderer::set_shared_materials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // A flag left set would make material() hand out a shared material as if it were private.
    instanced_.assign(materials_.size(), false);
}

Material* Renderer::material(std::size_t index) {
    if (index >= materials_.size() || !materials_[index]) return nullptr;
    if (!instanced_[index]) {
        // The copy takes over the slot, so shared_material() returns it from now on.
        materials_[index] = Material::instance_of(*materials_[index]);
        instanced_[index] = true;
    }
    return materials_[index].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(material(i));
    return out;
}

bool Renderer::has_instance(std::size_t index) const { return index < instanced_.size() && instanced_[index]; }

namespace {

// The largest factor by which `model` stretches a length.
float largest_scale(const Matrix4x4& model) {
    // Compares squared lengths to need one root: scales 2, 3 and 1 give 4, 9 and 1, and the result
    // is 3.
    const float x = model.column(0).xyz().squared_length(), y = model.column(1).xyz().squared_length(),
                z = model.column(2).xyz().squared_length();
    return std::sqrt(std::max({x, y, z}));
}

}  // namespace

void MeshRenderer::collect(const CameraView& view, std::vector<RenderItem>& out) {
    if (!mesh_ || mesh_->indices().empty()) return;
    const Matrix4x4& model = transform().local_to_world_matrix();
    const Vector3 centre = model.multiply_point3x4(mesh_->bounds().center);
    const Mesh* mesh = mesh_.get();
    if (!mesh->detail_levels().empty())
        mesh = &mesh->detail_for(view.screen_span(centre, mesh->bounds().extents.length() * largest_scale(model)));
    const std::size_t parts = std::max<std::size_t>(mesh->submeshes().size(), 1);
    for (std::size_t i = 0; i < material_count(); ++i) {
        if (!shared_material(i)) continue;
        RenderItem item;
        // Items hold raw pointers, so the mesh and materials must outlive the list.
        item.mesh = mesh;
        // More materials than submeshes draw the last submesh again, as extra passes.
        item.submesh = mesh->submeshes().size() > 1 ? static_cast<int>(std::min(i, parts - 1)) : -1;
        item.material = shared_material(i).get();
        item.model = model;
        item.sort_position = centre;
        item.sorting_order = sorting_order();
        out.push_back(item);
    }
}

}  // namespace engine
