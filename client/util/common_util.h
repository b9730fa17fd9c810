#pragma once
// Wrappers over the engine's plain (unencrypted) stored settings.
#include <cstdint>
#include <string>
#include <string_view>

class CommonUtil {
public:
    // The default when the key is absent or its text is not of the type.
    static std::int32_t GetInt(std::string_view key, std::int32_t def);
    static float GetFloat(std::string_view key, float def);
    static std::string GetString(std::string_view key, std::string_view def);
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Stores 1 for true, 0 for false.
    static void SetInt(std::string_view key, bool value);
    // True exactly when the stored integer (or the default taken as 1 or 0) is 1.
    static bool GetBool(std::string_view key, bool def);
};
