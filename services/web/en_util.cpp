/*
 * Passes text to the shared AES helper in both directions, taking key and IV from the same setting
 * so that the two match.
 */
#include "services/web/en_util.h"

#include "foundation/security/aes_util.h"

namespace {
using Setting = KorviPlugin::Security::KeyAsset<kEnUtilKind>;
}

std::string EnUtil::Encrypt(std::string_view text) {
    return KorviPlugin::Security::AESUtil::Encrypt(text, Setting::DefaultKey(), Setting::DefaultIV());
}

std::string EnUtil::Decrypt(std::string_view text) {
    return KorviPlugin::Security::AESUtil::Decrypt(text, Setting::DefaultKey(), Setting::DefaultIV());
}
