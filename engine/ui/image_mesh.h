#pragma once
// Meshes of image graphics: a plain quad, a nine-slice of a bordered sprite, or
// a partial fill (horizontal, vertical or radial) for bars and cool-downs.
#include "engine/ui/mesh_builder.h"

namespace engine::ui {

// The part of a texture an image draws.
struct SpriteFrame {
    Rect uv{0, 0, 1, 1};  // texture coordinates, (0, 0) bottom-left
    Vector2 size;         // pixels
    Vector4 border;       // pixels kept unscaled by slicing: left, bottom, right, top
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins by method: Horizontal left 0 / right 1; Vertical bottom 0 / top 1;
// Radial90 corners bottom-left 0, top-left 1, top-right 2, bottom-right 3;
// Radial180 and Radial360 edges bottom 0, left 1, top 2, right 3 (180) or
// bottom 0, right 1, top 2, left 3 (360).
struct ImageShape {
    ImageType type = ImageType::Simple;
    FillMethod fill_method = FillMethod::Radial360;
    int fill_origin = 0;
    float fill_amount = 1.0f;  // 0..1
    bool fill_clockwise = true;
    bool fill_center = true;  // sliced: draw the middle part
    bool preserve_aspect = false;
    float pixels_per_unit = 1.0f;  // sprite pixels per canvas unit (slicing borders)
};

void build_image_mesh(MeshBuilder& out, const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape,
                      Color32 color);

}  // namespace engine::ui
