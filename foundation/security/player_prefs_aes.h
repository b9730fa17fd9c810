#pragma once
// Encrypted stored settings over the engine's key-value settings: the stored
// name is the MD5 hex of the caller's key, the stored value the AES text form
// of the value text under AESKey's default key and IV.
//
// Value texts are culture-invariant ("1.5", "True"); a decimal comma written by
// an older build ("1,5") is still read. A stored value that is not Base64 or not
// whole cipher blocks makes the getters log the problem and return the caller's
// default. Nothing here saves the settings file: callers do that where needed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace KorviPlugin::Security {

class PlayerPrefsAES {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    // `opt` when the setting is missing, empty or unreadable.
    static std::string GetString(std::string_view key, std::string_view opt = {});
    // `opt` also when the text does not parse as the type.
    static std::int32_t GetInt(std::string_view key, std::int32_t opt = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t opt = 0);
    static float GetFloat(std::string_view key, float opt = 0);
    static double GetDouble(std::string_view key, double opt = 0);
    static bool GetBool(std::string_view key, bool opt = false);

    static bool HasKey(std::string_view key);

    // The name a key is stored under.
    static std::string StoredName(std::string_view key);
};

// Value texts of the typed settings; nullopt when the text is not one (integers
// are read by engine::parse_int32 and parse_int64).
namespace SettingText {
std::optional<double> ToDouble(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<bool> ToBool(std::string_view text);
}  // namespace SettingText

}  // namespace KorviPlugin::Security
