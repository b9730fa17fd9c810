#pragma once
// Anti-aliased vector shapes for generated UI art: each shape is a signed distance
// field in sprite pixels (negative inside), painted as coverage layers.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace atlasgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // straight alpha, 0..1
};

struct Point {
    float x = 0, y = 0;
};

// Signed distance at a point (pixels, y down); negative inside the shape.
using Distance = std::function<float(Point)>;

// One painted layer: a shape filled with a vertical gradient and an inner stroke.
struct Layer {
    Distance shape;
    float top = 0, bottom = 1;  // pixel rows of the gradient's ends
    Rgba fill, fill_bottom;     // fill_bottom.a < 0: flat fill
    Rgba stroke;
    float stroke_width = 0;  // pixels, drawn inside the edge
    float softness = 1;      // edge width in pixels (1 = crisp anti-aliasing, larger = blurred)
    Point offset;            // the layer is painted shifted by this (shadows)
    bool erase = false;      // cuts the shape out of what is below instead of painting
};

// RGBA8 image, rows top first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4, 0) {}
};

Distance rounded_rect(Point min, Point max, float radius);
Distance ellipse(Point min, Point max);
Distance polygon(std::vector<Point> points);
// A star of `points` tips inscribed in the box; `inner` is the inner radius as a fraction.
Distance star(Point min, Point max, int points, float inner, float rotation_deg);
// A regular polygon inscribed in the box.
Distance regular_polygon(Point min, Point max, int sides, float rotation_deg);
// A segment with round caps, `width` pixels thick.
Distance capsule(Point a, Point b, float width);

// Paints the layer over the image ("over" compositing).
void paint(Image& image, const Layer& layer);

}  // namespace atlasgen
