/*
 * Moves 8-bit RGBA images between memory and files through stb. Both readers let stb decode, then
 * hand its raw buffer to take_image(), which yields an Image or nothing. The flip settings are
 * global state in stb, so each call first sets the one it depends on.
 */
#include "engine/render/image_io.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/log.h"

namespace engine {

bool write_png(const std::filesystem::path& path, const Image& image) {
    // The encoder reads width * height * 4 bytes, so the buffer must hold exactly that: 8 by 4
    // pixels need 128.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        log::error("[Render] Cannot write an empty image to " + path.string());
        return false;
    }
    // Our images are already top row first: no flip here.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        log::error("[Render] Cannot write " + path.string());
        return false;
    }
    return true;
}

namespace {

// Takes over stb's RGBA buffer (null when stb failed).
std::optional<Image> take_image(unsigned char* data, int w, int h) {
    if (!data) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    // Widening w first keeps the product out of int arithmetic.
    img.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    std::memcpy(img.pixels.data(), data, img.pixels.size());
    stbi_image_free(data);
    return img;
}

}  // namespace

std::optional<Image> read_image(const std::filesystem::path& path) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(0);
    // The last 4 makes stb convert to four channels; n receives the file's own channel count and
    // is not used.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    std::optional<Image> img = take_image(data, w, h);
    if (!img) log::error("[Render] Cannot read image " + path.string() + ": " + stbi_failure_reason());
    return img;
}

std::optional<Image> decode_image(std::string_view bytes, std::string* error) {
    int w = 0, h = 0, n = 0;
    stbi_set_flip_vertically_on_load(0);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &n, 4);
    std::optional<Image> img = take_image(pixels, w, h);
    if (!img && error) *error = stbi_failure_reason();
    return img;
}

}  // namespace engine
