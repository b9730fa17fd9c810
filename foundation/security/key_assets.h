#pragma once
// The key assets AESKey and DESKey: a cipher key and IV kept as deployment data
// among the game's resources, never in code. An asset named N is the text file
// keys/N.txt under the streaming-assets folder:
//
//     # comment
//     key=<key text>
//     iv=<iv text>
//
// The default assets can be replaced per deployment by environment variables
// (GAME_AES_KEY, GAME_AES_IV, GAME_DES_KEY, GAME_DES_IV). A file is read once
// per version: a call sees a replaced or changed asset, and otherwise takes the
// text read before. Key texts are secrets: nothing here logs them, and
// errors name the asset, never its content.
#include <filesystem>
#include <string>
#include <string_view>

namespace KorviPlugin::Security {

struct KeyAssetKind {
    std::string_view default_name;
    const char* key_variable;
    const char* iv_variable;
};

namespace KeyAssets {
// The file that holds the key asset of that name.
std::filesystem::path PathOf(std::string_view keyName);
// The "key" or "iv" field of the named asset. Throws MissingKeyAssetError
// (naming the asset) when the file or the field is missing.
std::string Field(const KeyAssetKind& kind, std::string_view keyName, bool iv);
}  // namespace KeyAssets

template <const KeyAssetKind& Kind>
class KeyAsset {
public:
    static constexpr std::string_view DEFAULT_NAME = Kind.default_name;

    static std::string Key(std::string_view keyName) { return KeyAssets::Field(Kind, keyName, false); }
    static std::string IV(std::string_view keyName) { return KeyAssets::Field(Kind, keyName, true); }
    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

inline constexpr KeyAssetKind kAESKeyKind{"AESKey", "GAME_AES_KEY", "GAME_AES_IV"};
inline constexpr KeyAssetKind kDESKeyKind{"DESKey", "GAME_DES_KEY", "GAME_DES_IV"};

// Key and IV of the AES text form and settings: 16, 24 or 32 key bytes, 16 IV bytes.
using AESKey = KeyAsset<kAESKeyKind>;
// Key and IV of the save file and configuration: 8 ASCII characters each.
using DESKey = KeyAsset<kDESKeyKind>;

}  // namespace KorviPlugin::Security
