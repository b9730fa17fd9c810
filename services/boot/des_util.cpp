#include "services/boot/des_util.h"

#include "engine/base/utf16.h"
#include "foundation/security/cipher.h"
#include "foundation/security/text_bytes.h"
#include "services/boot/game_key.h"

namespace {

namespace Security = KorviPlugin::Security;

// The ASCII bytes of the text's first 8 characters (all of it when shorter,
// which the cipher then refuses as a key of the wrong size).
DesUtil::Bytes first_eight(std::string_view text) {
    std::size_t pos = 0;
    for (int chars = 0; chars < 8 && pos < text.size(); ++chars) engine::utf16::decode_utf8(text, pos);
    return Security::TextBytes::Ascii(text.substr(0, pos));
}

DesUtil::Bytes run(bool encrypt, const DesUtil::Bytes& data) {
    const Update::GameKey key = Update::GameKey::FromSettings();
    return Security::Cipher::Run(Security::Cipher::Algorithm::Des, encrypt, first_eight(key.DesKey),
                                 first_eight(key.DesIv), data, Security::Cipher::Padding::Pkcs7);
}

}  // namespace

std::string DesUtil::Encrypt(std::string_view text) {
    if (text.empty()) return {};
    return Security::Base64::Encode(run(true, Security::TextBytes::Utf8(text)));
}

DesUtil::Bytes DesUtil::Encrypt(const Bytes& bytes) { return run(true, bytes); }

DesUtil::Bytes DesUtil::Decrypt(const Bytes& bytes) { return run(false, bytes); }

std::string DesUtil::Decrypt(std::string_view base64) {
    return Security::TextBytes::DecodeUtf8(run(false, Security::Base64::Decode(base64)));
}
