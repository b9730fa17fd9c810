#pragma once
// The key of the boot layer's encrypted text resources: DES key and IV texts of
// at least 8 characters, of which the first 8 are used as ASCII bytes. They are
// the deployment setting "GameKey" (keys/GameKey.txt under the streaming
// assets), replaced by GAME_BOOT_DES_KEY / GAME_BOOT_DES_IV when set; never
// scene data and never logged.
#include <string>

#include "foundation/security/key_assets.h"

namespace Update {

inline constexpr KorviPlugin::Security::KeyAssetKind kGameKeyKind{"GameKey", "GAME_BOOT_DES_KEY", "GAME_BOOT_DES_IV"};

struct GameKey {
    std::string DesKey;
    std::string DesIv;

    // The setting as it is now (read again on every call). Throws
    // MissingKeyAssetError when it is missing.
    static GameKey FromSettings();
};

}  // namespace Update
