#pragma once
// UTF-8 decoding and encoding for text layout and text input.
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// Code points of a UTF-8 text; malformed bytes become U+FFFD, one per byte.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t cp);
// Number of code points.
std::size_t utf8_length(std::string_view text);

}  // namespace engine::ui
