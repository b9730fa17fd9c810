#pragma once
// A device that draws nothing and remembers every call, for headless tests of
// what effect and scene code asked to draw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/device.h"

namespace engine {

class RecordingDevice final : public RenderDevice {
public:
    struct Draw {
        std::uint64_t mesh_id = 0;
        std::string mesh_name;
        std::size_t vertex_count = 0;
        int submesh = -1;
        std::string shader;
        int pass = 0;
        std::string material;         // DrawCall::label
        ShaderProperties properties;  // the material layer as passed
        Matrix4x4 model, view, projection;
        const Texture* target = nullptr;  // nullptr: the back buffer
        std::string target_name;
        RectInt viewport;
        std::size_t frame = 0;

        // The value a shader would see: properties, then the globals of the call, then shader defaults.
        ShaderProperties resolved;
    };
    struct Draw2D {
        std::vector<Vertex2D> vertices;
        std::vector<std::uint32_t> indices;
        const Texture* texture = nullptr;
        std::optional<RectInt> clip;
        int sort_order = 0;
        std::string shader;
        const Texture* target = nullptr;
    };
    struct Clear {
        std::optional<Color> color;
        bool depth = false;
        const Texture* target = nullptr;
        RectInt viewport;
    };

    std::string_view name() const override { return "recording"; }
    void begin_frame(int width, int height) override;
    void end_frame() override {}
    void set_target(const Texture* target) override;
    void set_viewport(const RectInt& viewport) override { viewport_ = viewport; }
    void clear(const std::optional<Color>& color, bool depth) override;
    void draw(const DrawCall& call) override;
    void draw_2d(const Batch2D& batch) override;
    // A blank (transparent black) image of the target's size.
    Image read_pixels(const Texture* target) override;

    const std::vector<Draw>& draws() const { return draws_; }
    const std::vector<Draw2D>& draws_2d() const { return draws_2d_; }
    const std::vector<Clear>& clears() const { return clears_; }
    std::vector<const Texture*> targets_set() const { return targets_set_; }
    std::size_t frames() const { return frames_; }
    // Draws whose material (label) or shader name equals `name`.
    std::vector<const Draw*> draws_named(std::string_view name) const;
    void reset();

private:
    std::vector<Draw> draws_;
    std::vector<Draw2D> draws_2d_;
    std::vector<Clear> clears_;
    std::vector<const Texture*> targets_set_;
    RectInt viewport_;
    std::size_t frames_ = 0;
};

}  // namespace engine
