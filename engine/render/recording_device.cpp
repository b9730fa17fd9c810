/*
 * Stands in for a graphics device by copying what each call passes into lists that tests read
 * back. Target and viewport are shared state: each clear or 3-D draw is stamped with both as they
 * are at that moment, a 2-D batch with the target alone. The lists grow across frames until
 * reset() empties them.
 */
#include "engine/render/recording_device.h"

namespace engine {

void RecordingDevice::begin_frame(int width, int height) {
    take_released_gpu_resources();
    ++frames_;
    backbuffer_width_ = width;
    backbuffer_height_ = height;
    target_ = nullptr;
    viewport_ = RectInt{0, 0, width, height};
}

void RecordingDevice::set_target(const Texture* target) {
    target_ = target;
    targets_set_.push_back(target);
    // Choosing a target discards the earlier viewport, so set_viewport() has to come after
    // set_target().
    viewport_ = RectInt{0, 0, target_width(), target_height()};
}

void RecordingDevice::clear(const std::optional<Color>& color, bool depth) {
    clears_.push_back(Clear{color, depth, target_, viewport_});
}

void RecordingDevice::draw(const DrawCall& call) {
    // A call without a mesh or shader leaves no record.
    if (!call.mesh || !call.shader) return;
    Draw d;
    d.mesh_id = call.mesh->id();
    d.mesh_name = call.mesh->name();
    d.vertex_count = call.mesh->vertex_count();
    d.submesh = call.submesh;
    d.shader = call.shader->name();
    d.pass = call.pass;
    d.material = std::string(call.label);
    if (call.properties) d.properties = *call.properties;
    d.model = call.model;
    d.view = call.view;
    d.projection = call.projection;
    d.target = target_;
    // The name is copied so it stays readable after the texture is gone; the target pointer owns
    // nothing.
    d.target_name = target_ ? target_->name() : std::string();
    d.viewport = viewport_;
    d.frame = frames_;
    // Layers merge from weakest to strongest, so a value set by defaults, globals and material
    // ends as the material's.
    d.resolved = call.shader->defaults();
    if (call.globals) d.resolved.merge(*call.globals);
    d.resolved.merge(d.properties);
    draws_.push_back(std::move(d));
}

void RecordingDevice::draw_2d(const Batch2D& batch) {
    Draw2D d;
    d.vertices.assign(batch.vertices.begin(), batch.vertices.end());
    d.indices.assign(batch.indices.begin(), batch.indices.end());
    d.texture = batch.texture;
    d.clip = batch.clip;
    d.sort_order = batch.sort_order;
    d.shader = batch.shader ? batch.shader->name() : std::string(builtin_shader::ui);
    d.target = target_;
    draws_2d_.push_back(std::move(d));
}

Image RecordingDevice::read_pixels(const Texture* target) {
    Image img;
    img.width = target ? target->width() : backbuffer_width_;
    img.height = target ? target->height() : backbuffer_height_;
    img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    return img;
}

// The pointers refer into draws_, so recording another draw or calling reset() may invalidate
// them.
std::vector<const RecordingDevice::Draw*> RecordingDevice::draws_named(std::string_view name) const {
    std::vector<const Draw*> out;
    for (const Draw& d : draws_)
        if (d.material == name || d.shader == name) out.push_back(&d);
    return out;
}

// The frame count, target and viewport survive, so later draws continue the frame numbering.
void RecordingDevice::reset() {
    draws_.clear();
    draws_2d_.clear();
    clears_.clear();
    targets_set_.clear();
}

}  // namespace engine
