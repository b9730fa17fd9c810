#pragma once
// Conversions between the library's UTF-8 strings and the byte forms the
// ciphers take.
#include "foundation/security/base64.h"

#include <string>
#include <string_view>

namespace KorviPlugin::Security::TextBytes {

Bytes Utf8(std::string_view text);
// The bytes as they are, viewed as text (for writing to files).
inline std::string_view View(const Bytes& data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

// Decodes bytes as UTF-8: each maximal ill-formed subsequence (bad lead byte,
// truncated sequence, overlong form, surrogate, beyond U+10FFFF) becomes one
// U+FFFD replacement character.
std::string DecodeUtf8(const std::uint8_t* data, std::size_t size);
inline std::string DecodeUtf8(const Bytes& data) { return DecodeUtf8(data.data(), data.size()); }

// One byte per character: characters beyond ASCII become '?'.
Bytes Ascii(std::string_view text);

// The text right-padded with spaces to `chars` characters (counted as UTF-16
// code units), as UTF-8, cut to its first `size` bytes.
Bytes PaddedUtf8(std::string_view text, std::size_t chars, std::size_t size);

}  // namespace KorviPlugin::Security::TextBytes
