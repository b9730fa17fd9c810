#pragma once
// The AES text form of the web queue: AES-128 in CBC mode with zero bytes up to
// a whole block, Base64 text. Key and IV are the deployment setting "EnUtil"
// (16 lower-case hex digits each, used as their UTF-8 bytes;
// keys/EnUtil.txt, or GAME_WEB_AES_KEY / GAME_WEB_AES_IV).
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/security/key_assets.h"

inline constexpr KorviPlugin::Security::KeyAssetKind kEnUtilKind{"EnUtil", "GAME_WEB_AES_KEY", "GAME_WEB_AES_IV"};

class EnUtil : public engine::Component {
public:
    static std::string Encrypt(std::string_view text);
    // The zero fill is stripped: trailing NUL characters never reach a parser.
    // Throws Base64Error or CryptoError for text that is not a sealed form.
    static std::string Decrypt(std::string_view text);
};
