#include "services/boot/game_key.h"

namespace Update {

GameKey GameKey::FromSettings() {
    using Setting = KorviPlugin::Security::KeyAsset<kGameKeyKind>;
    return GameKey{Setting::DefaultKey(), Setting::DefaultIV()};
}

}  // namespace Update
