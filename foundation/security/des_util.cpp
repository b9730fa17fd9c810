/*
 * Fixes the shared CBC transform to DES with PKCS#7 and builds text, default-key and file forms on
 * it. Text passes through UTF-8 bytes, the cipher and Base64, and decryption undoes these in
 * reverse. Byte files hold raw cipher output while text files hold Base64, so a file must be read
 * back by the form that wrote it.
 */
#include "foundation/security/des_util.h"

#include "engine/files/files.h"
#include "foundation/security/cipher.h"
#include "foundation/security/key_assets.h"
#include "foundation/security/text_bytes.h"

namespace KorviPlugin::Security {

// The result is always longer than the input, since PKCS#7 adds a whole block to data that already
// fills its blocks: 8 bytes become 16.
Bytes DESUtil::Encrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return Cipher::Run(Cipher::Algorithm::Des, true, TextBytes::Ascii(key), TextBytes::Ascii(iv), bytes,
                       Cipher::Padding::Pkcs7);
}

Bytes DESUtil::Decrypt(const Bytes& bytes, std::string_view key, std::string_view iv) {
    return Cipher::Run(Cipher::Algorithm::Des, false, TextBytes::Ascii(key), TextBytes::Ascii(iv), bytes,
                       Cipher::Padding::Pkcs7);
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64::Encode(Encrypt(TextBytes::Utf8(text), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    // Base64 is decoded before the key is looked at, so malformed text raises Base64Error even
    // when the key is bad as well.
    return TextBytes::DecodeUtf8(Decrypt(Base64::Decode(text), key, iv));
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DESUtil::DefaultDecrypt(std::string_view text) {
    return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) { return Encrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV()); }
Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) { return Decrypt(bytes, DESKey::DefaultKey(), DESKey::DefaultIV()); }

Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return DESUtil::Decrypt(TextBytes::Utf8(engine::files::read(path)), key, iv);
}

void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes, std::string_view key,
                                std::string_view iv) {
    // Encryption finishes before write_atomic is called, so a refused key leaves the file
    // untouched. The encrypted temporary lives until the statement ends, which keeps the view
    // valid during the write.
    engine::files::write_atomic(path, TextBytes::View(DESUtil::Encrypt(bytes, key, iv)));
}

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    // Decoding skips white space, so a line break at the end of the file does no harm.
    return DESUtil::Decrypt(engine::files::read(path), key, iv);
}

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    engine::files::write_atomic(path, DESUtil::Encrypt(text, key, iv));
}

}  // namespace KorviPlugin::Security
