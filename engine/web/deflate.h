#pragma once
// Raw DEFLATE streams (RFC 1951: no zlib header, no checksum), as request and
// reply bodies are compressed for the backend service.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Compresses `data` at the best compression level.
std::string deflate_raw(std::string_view data);
// Inflates a complete raw DEFLATE stream. Nothing when the stream is corrupt,
// truncated, followed by extra bytes, or would inflate beyond `max_bytes`.
std::optional<std::string> inflate_raw(std::string_view data, std::size_t max_bytes = 64u << 20);

}  // namespace engine
