#pragma once
// AES in CBC mode, in two forms:
// - text: UTF-8 text, key and IV used exactly as their UTF-8 bytes (16/24/32 and
//   16), zero bytes up to a whole block (none when already whole), Base64 out;
//   decryption keeps the zero bytes and strips trailing U+0000 from the text.
// - bytes: AES-256, key and IV space-filled or cut to 32 and 16 bytes, PKCS#7;
//   failures give nullopt instead of an error.
#include "foundation/security/base64.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace KorviPlugin::Security {

class AESUtil {
public:
    // Throws CryptoError on a key or IV of the wrong size.
    static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
    // Throws Base64Error for text that is not Base64 and CryptoError on a bad key,
    // IV or a length that is not whole blocks. Invalid UTF-8 becomes U+FFFD.
    static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

    static std::optional<Bytes> Encrypt(const Bytes& data, std::string_view key, std::string_view iv);
    static std::optional<Bytes> Decrypt(const Bytes& data, std::string_view key, std::string_view iv);
};

// Whole-file forms over AESUtil, through the engine's file service.
class AESFileUtil {
public:
    // nullopt when the content does not decrypt; FileError when unreadable.
    static std::optional<Bytes> ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                             std::string_view iv);
    // Throws CryptoError when the bytes cannot be encrypted (nothing is written).
    static void WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes, std::string_view key,
                              std::string_view iv);
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv);
};

}  // namespace KorviPlugin::Security
