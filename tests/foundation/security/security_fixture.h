/*
 * Supplies fixed test keys and a fixture that points the global asset and data paths at temporary
 * folders. SetUp writes the key assets before each test, and TearDown clears the global state
 * again so that nothing carries over to the next one.
 */
#pragma once
// Test keys in a scratch assets folder and a scratch settings folder, so that no
// test touches the deployment keys or the user's settings.
#include "engine/files/files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace security_test {

inline constexpr const char* kAesKey = "0123456789abcdef0123456789ABCDEF";  // 32 bytes: AES-256
// 16 bytes, the AES block size, as CBC needs.
inline constexpr const char* kAesIv = "fedcba9876543210";
// DES takes exactly 8 bytes for the key and for the IV.
inline constexpr const char* kDesKey = "k3y!Des8";
inline constexpr const char* kDesIv = "iv-8char";

// The file opens with a comment line and mixes CRLF with LF, so every test that reads a key also
// relies on the parser coping with both.
inline void write_key_asset(const std::filesystem::path& assets, const std::string& name, const std::string& key,
                            const std::string& iv) {
    engine::files::write_atomic(assets / "keys" / (name + ".txt"), "# test key\nkey=" + key + "\r\niv=" + iv + "\n");
}

class KeysAndSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // A variable set on the developer's machine would otherwise win over the default assets
        // written next.
        for (const char* name : {"GAME_AES_KEY", "GAME_AES_IV", "GAME_DES_KEY", "GAME_DES_IV"}) ::unsetenv(name);
        write_key_asset(assets.path(), "AESKey", kAesKey, kAesIv);
        write_key_asset(assets.path(), "DESKey", kDesKey, kDesIv);
        engine::files::set_streaming_assets_path(assets.path());
        engine::files::set_persistent_data_path(data.path());
    }
    void TearDown() override {
        engine::files::set_streaming_assets_path({});
        engine::files::set_persistent_data_path({});
        // A hook left behind would run in the file writes of later tests.
        engine::files::testing::set_before_rename_hook({});
    }
    test::TempDir assets;
    test::TempDir data;
};

}  // namespace security_test
