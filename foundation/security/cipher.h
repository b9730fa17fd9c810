#pragma once
// The one CBC transform behind the AES and DES helpers, over OpenSSL EVP.
#include "foundation/security/base64.h"

namespace KorviPlugin::Security::Cipher {

enum class Algorithm { Aes, Des };
enum class Padding { None, Pkcs7 };

// Encrypts or decrypts `data` in CBC mode. The key selects AES-128/192/256 by
// its length (16, 24, 32 bytes) or is one DES key (8 bytes, not weak or
// semi-weak); the IV is one block. Throws CryptoError on a bad key or IV, on
// input that is not whole blocks where no padding is used, and on bad padding.
Bytes Run(Algorithm algorithm, bool encrypt, const Bytes& key, const Bytes& iv, const std::uint8_t* data,
          std::size_t size, Padding padding);
inline Bytes Run(Algorithm algorithm, bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& data,
                 Padding padding) {
    return Run(algorithm, encrypt, key, iv, data.data(), data.size(), padding);
}

// Weak and semi-weak DES keys, compared without their parity bits.
bool IsWeakDesKey(const Bytes& key);

}  // namespace KorviPlugin::Security::Cipher
