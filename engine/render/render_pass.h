#pragma once
// Drawing one camera's view of a list of items: clear, opaque items by queue,
// then transparent items back to front, then the camera's image effects. The
// scene layer gathers the items; this layer knows nothing of objects.
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/render_context.h"

namespace engine {

struct RenderItem {
    const Mesh* mesh = nullptr;
    int submesh = -1;
    const Material* material = nullptr;
    Matrix4x4 model;
    // Where the item is for back-to-front sorting (world space, usually its bounds' centre).
    Vector3 sort_position;
    // Draws of equal queue and distance keep the order of this value, then their list order.
    int sorting_order = 0;
};

enum class ClearMode { Color, DepthOnly, Nothing };

// An image effect: fills `destination` from `source`, as a rule by blitting
// through its material. Both are targets of the camera's pixel size; the
// destination may be nullptr (the back buffer).
using ImageEffect = std::function<void(RenderContext&, const TexturePtr& source, const TexturePtr& destination)>;

struct CameraPass {
    CameraView view;
    ClearMode clear = ClearMode::Color;
    Color background = Color(0.19f, 0.3f, 0.47f, 1.0f);
    TexturePtr target;  // nullptr: the back buffer
    std::vector<ImageEffect> effects;
    // Set: items whose shader has the tag (every item when the tag is empty)
    // draw with this shader and their material's values; the rest are skipped.
    ShaderPtr replacement;
    std::string replacement_tag;
};

// Sorts `items` into drawing order for the view: queues ascending; within the
// transparent queues farther first, within the others nearer first (depth
// along the view direction).
void sort_for_drawing(std::vector<RenderItem>& items, const CameraView& view);

// Draws the items as the camera sees them. With effects, the scene goes into
// a temporary target of the viewport's size and the effects chain from there
// (each one's destination is the next one's source); the last writes into the
// camera's target at the viewport.
void render_camera(RenderContext& ctx, const CameraPass& pass, std::vector<RenderItem> items);

}  // namespace engine
