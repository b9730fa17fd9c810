#pragma once
// DES in CBC mode with PKCS#7: key and IV are the ASCII bytes of 8-character
// texts (weak and semi-weak keys are refused). The text form is UTF-8 in,
// Base64 out. No operation here catches errors: every failure reaches the caller.
#include "foundation/security/base64.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace KorviPlugin::Security {

class DESUtil {
public:
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    // Throws Base64Error for text that is not Base64, CryptoError for a wrong key
    // or IV (bad padding).
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);
    static Bytes Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv);
    static Bytes Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv);

    // The same under DESKey's default key and IV (MissingKeyAssetError without it).
    static std::string DefaultEncrypt(std::string_view text);
    static std::string DefaultDecrypt(std::string_view text);
    static Bytes DefaultEncrypt(const Bytes& bytes);
    static Bytes DefaultDecrypt(const Bytes& bytes);
};

// Whole-file forms over DESUtil; a missing file raises engine::FileError.
class DESFileUtil {
public:
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
    static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes, std::string_view key,
                              std::string_view iv);
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv);
};

}  // namespace KorviPlugin::Security
