#pragma once
// DES in CBC mode with PKCS#7 under the boot object's key (GameKey): key and IV
// are the ASCII bytes of the first 8 characters of its texts. Every failure
// (a key text shorter than 8 characters, text that is not Base64, wrong fill
// bytes from a wrong key) throws; nothing here returns its input instead.
#include <string>
#include <string_view>

#include "foundation/security/base64.h"

class DesUtil {
public:
    using Bytes = KorviPlugin::Security::Bytes;

    // The UTF-8 bytes encrypted, as Base64; the empty text stays empty.
    static std::string Encrypt(std::string_view text);
    static Bytes Encrypt(const Bytes& bytes);
    static Bytes Decrypt(const Bytes& bytes);
    // Base64 text decoded, decrypted and read as UTF-8.
    static std::string Decrypt(std::string_view base64);
};
