#pragma once
// PNG files to and from RGBA images (rows top first).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Returns false (and logs) when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);
// Any format stb_image reads, converted to RGBA; nothing (and a log line) on failure.
std::optional<Image> read_image(const std::filesystem::path& path);
// The same from a file's bytes; nothing (and the reason in `error`) on failure.
std::optional<Image> decode_image(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
