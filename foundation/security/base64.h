#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace KorviPlugin::Security {

using Bytes = std::vector<std::uint8_t>;

namespace Base64 {
std::string Encode(const std::uint8_t* data, std::size_t size);
std::string Encode(const Bytes& data);
// White space (space, tab, CR, LF) anywhere is ignored. Throws Base64Error when
// the remaining length is not a multiple of 4, a character is outside the
// alphabet, or "=" appears other than as one or two final characters.
Bytes Decode(std::string_view text);
}  // namespace Base64

}  // namespace KorviPlugin::Security
