#pragma once
// Renderers: components that put meshes into the cameras' views. Each holds
// materials (material i draws submesh i); the materials are shared until
// material() is asked for, which gives the renderer its own copy.
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/render_pass.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Renderer : public Component {
public:
    // The material as assigned (possibly shared with other renderers).
    const MaterialPtr& shared_material(std::size_t index = 0) const;
    void set_shared_material(MaterialPtr m, std::size_t index = 0);
    const std::vector<MaterialPtr>& shared_materials() const { return materials_; }
    void set_shared_materials(std::vector<MaterialPtr> materials);
    std::size_t material_count() const { return materials_.size(); }

    // This renderer's own instance of material `index`, copied from the shared
    // one the first time; later calls return the same instance. nullptr when
    // there is no such material.
    Material* material(std::size_t index = 0);
    std::vector<Material*> materials();
    // Whether material `index` is this renderer's own instance.
    bool has_instance(std::size_t index = 0) const;

    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

    // Adds this renderer's draws for a camera view.
    virtual void collect(const CameraView& view, std::vector<RenderItem>& out) = 0;

    static void describe(TypeBuilder<Renderer>& t);

private:
    std::vector<MaterialPtr> materials_;
    std::vector<bool> instanced_;
    int sorting_order_ = 0;
};

class MeshRenderer : public Renderer {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void set_mesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    void collect(const CameraView& view, std::vector<RenderItem>& out) override;

    static void describe(TypeBuilder<MeshRenderer>& t);

private:
    MeshPtr mesh_;
};

// A directional light (travelling along its object's +Z); the render system
// lights with the first enabled one.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;

    static void describe(TypeBuilder<Light>& t);
};

}  // namespace engine
