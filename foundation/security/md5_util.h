#pragma once
// MD5 digests as 32 lower-case hex digits, first byte first.
#include "foundation/security/base64.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace KorviPlugin::Security {

class MD5Util {
public:
    static std::string GetMD5(const Bytes& bytes);
    // Hashes the UTF-8 bytes of the text.
    static std::string GetMD5(std::string_view text);
    // Throws engine::FileError when the file does not exist or cannot be read.
    static std::string GetMD5ForFile(const std::filesystem::path& filePath);
    // Ordinal comparison ignoring ASCII letter case (for hex digests).
    static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace KorviPlugin::Security
