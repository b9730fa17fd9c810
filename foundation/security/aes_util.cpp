#include "foundation/security/aes_util.h"

#include "engine/files/files.h"
#include "foundation/security/cipher.h"
#include "foundation/security/errors.h"
#include "foundation/security/text_bytes.h"

namespace KorviPlugin::Security {
namespace {

constexpr std::size_t kBlock = 16;

// The bytes form's key and IV: always 32 and 16 bytes, whatever the texts.
Bytes bytes_key(std::string_view key) { return TextBytes::PaddedUtf8(key, 32, 32); }
Bytes bytes_iv(std::string_view iv) { return TextBytes::PaddedUtf8(iv, 16, 16); }

}  // namespace

std::string AESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    Bytes plain = TextBytes::Utf8(text);
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    return Base64::Encode(Cipher::Run(Cipher::Algorithm::Aes, true, TextBytes::Utf8(key), TextBytes::Utf8(iv), plain,
                                      Cipher::Padding::None));
}

std::string AESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
    Bytes plain = Cipher::Run(Cipher::Algorithm::Aes, false, TextBytes::Utf8(key), TextBytes::Utf8(iv),
                              Base64::Decode(text), Cipher::Padding::None);
    std::string out = TextBytes::DecodeUtf8(plain);
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

std::optional<Bytes> AESUtil::Encrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    try {
        return Cipher::Run(Cipher::Algorithm::Aes, true, bytes_key(key), bytes_iv(iv), data, Cipher::Padding::Pkcs7);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

std::optional<Bytes> AESUtil::Decrypt(const Bytes& data, std::string_view key, std::string_view iv) {
    try {
        return Cipher::Run(Cipher::Algorithm::Aes, false, bytes_key(key), bytes_iv(iv), data, Cipher::Padding::Pkcs7);
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

std::optional<Bytes> AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key,
                                               std::string_view iv) {
    return AESUtil::Decrypt(TextBytes::Utf8(engine::files::read(path)), key, iv);
}

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, const Bytes& bytes, std::string_view key,
                                std::string_view iv) {
    std::optional<Bytes> data = AESUtil::Encrypt(bytes, key, iv);
    if (!data) throw CryptoError("nothing to write to " + path.string() + ": encryption failed");
    engine::files::write_atomic(path, TextBytes::View(*data));
}

std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return AESUtil::Decrypt(engine::files::read(path), key, iv);
}

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    engine::files::write_atomic(path, AESUtil::Encrypt(text, key, iv));
}

}  // namespace KorviPlugin::Security
