/*
 * Computes MD5 digests of text and encrypts or decrypts text with DES. Text first becomes bytes,
 * in UTF-8 or through iconv in a named character set, and those bytes go to the shared digest or
 * cipher code. Both DES directions meet in one helper, so they use the same key rule, IV and
 * padding; Base64 wraps the encrypted bytes.
 */
#include "services/util/string_encryption.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "engine/base/utf16.h"
#include "foundation/security/cipher.h"
#include "foundation/security/errors.h"
#include "foundation/security/md5_util.h"
#include "foundation/security/text_bytes.h"

namespace Security = KorviPlugin::Security;
using Security::Bytes;

namespace {

// Text in another character set through iconv; a character the set cannot hold
// becomes '?'.
Bytes encode(std::string_view text, const std::string& charset) {
    iconv_t cd = iconv_open(charset.c_str(), "UTF-8");
    // iconv_open reports failure as the value -1 cast to the handle type, not as a null pointer.
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument("unknown character set \"" + charset + "\"");
    Bytes out;
    std::string buffer(16, '\0');
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = pos;
        // Called only to move pos past one character, so each iconv call converts a single
        // character and a failure costs exactly one '?'.
        engine::utf16::decode_utf8(text, pos);
        char* in = const_cast<char*>(text.data() + start);
        std::size_t in_left = pos - start;
        char* dst = buffer.data();
        std::size_t out_left = buffer.size();
        if (iconv(cd, &in, &in_left, &dst, &out_left) == static_cast<std::size_t>(-1)) {
            // Null arguments put the converter back into its initial state, so the failed
            // character does not affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out.push_back('?');
            continue;
        }
        out.insert(out.end(), buffer.data(), dst);
    }
    char* dst = buffer.data();
    std::size_t out_left = buffer.size();
    // A null input flushes the converter: a set with shift states writes its closing sequence
    // here, other sets write nothing.
    iconv(cd, nullptr, nullptr, &dst, &out_left);
    out.insert(out.end(), buffer.data(), dst);
    iconv_close(cd);
    return out;
}

// The UTF-8 bytes of the first 8 characters of the key text.
Bytes des_key(std::string_view key) {
    std::size_t pos = 0;
    for (int chars = 0; chars < 8; ++chars) {
        if (pos >= key.size()) throw Security::CryptoError("the DES key text is shorter than 8 characters");
        engine::utf16::decode_utf8(key, pos);
    }
    Bytes bytes = Security::TextBytes::Utf8(key.substr(0, pos));
    // Eight ASCII characters give 8 bytes; if one of them is a two-byte character such as "é", the
    // count is 9 and the key is refused.
    if (bytes.size() != 8) throw Security::CryptoError("the DES key is not 8 bytes");
    return bytes;
}

Bytes des(bool encrypt, std::string_view key, const Bytes& data) {
    return Security::Cipher::Run(Security::Cipher::Algorithm::Des, encrypt, des_key(key),
                                 Security::TextBytes::Ascii(StringEncryption::Keys()), data,
                                 Security::Cipher::Padding::Pkcs7);
}

}  // namespace

std::string StringEncryption::Keys() { return Security::KeyAsset<kStringEncryptionKind>::DefaultIV(); }

std::string StringEncryption::GetMd5_16(std::string_view text) {
    // Bytes 4 to 11 are hex digits 8 to 23.
    std::string hex = Security::MD5Util::GetMD5(text).substr(8, 16);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

// The digest depends on the character set as soon as the text holds non-ASCII characters, so both
// sides of a comparison must name the same one.
std::string StringEncryption::GetMD5_32(std::string_view s, const std::string& input_charset) {
    return Security::MD5Util::GetMD5(encode(s, input_charset));
}

// PKCS#7 adds 1 to 8 bytes, so even empty text gives one 8-byte block, which is 12 Base64
// characters; 8 bytes of text give 16 bytes, or 24 characters.
std::string StringEncryption::EncryptDES(std::string_view encryptString, std::string_view encryptKey) {
    return Security::Base64::Encode(des(true, encryptKey, Security::TextBytes::Utf8(encryptString)));
}

std::string StringEncryption::DecryptDES(std::string_view decryptString, std::string_view decryptKey) {
    return Security::TextBytes::DecodeUtf8(des(false, decryptKey, Security::Base64::Decode(decryptString)));
}
