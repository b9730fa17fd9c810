#pragma once
// Digests and DES text encryption of the update layer.
//
// The DES forms use CBC with PKCS#7: key = the UTF-8 bytes of the key text's
// first 8 characters (they must be 8 bytes), IV = the deployment setting
// "StringEncryption" (8 ASCII characters, keys/StringEncryption.txt, or
// GAME_STRING_DES_IV). Every failure throws: a key shorter than 8 characters or
// not 8 bytes and bad fill bytes as KorviPlugin::Security::CryptoError, text
// that is not Base64 as Base64Error, a missing setting as MissingKeyAssetError.
#include <string>
#include <string_view>

#include "foundation/security/key_assets.h"

inline constexpr KorviPlugin::Security::KeyAssetKind kStringEncryptionKind{"StringEncryption", "GAME_STRING_DES_KEY",
                                                                           "GAME_STRING_DES_IV"};

class StringEncryption {
public:
    // The 8 IV bytes of the DES forms.
    static std::string Keys();

    // Bytes 4 to 11 of the MD5 digest of the text's UTF-8 bytes, as 16
    // upper-case hex digits.
    static std::string GetMd5_16(std::string_view text);
    // The MD5 digest of s encoded in the named character set ("utf-8",
    // "gb2312", "ascii", ...; characters it cannot hold count as '?'), as 32
    // lower-case hex digits. Throws std::invalid_argument for an unknown set.
    static std::string GetMD5_32(std::string_view s, const std::string& input_charset);

    static std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
    static std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);
};
