#pragma once
// The game's save file as the end-to-end tests read and change it: decrypted
// by the openssl tool (not by the game's own code), written back with the
// deployment key; a test's save prepared from the default one. Header-only: the e2e folders that link foundation_security
// and nlohmann_json include it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/number_text.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace test {

inline nlohmann::ordered_json ReadSave(const std::filesystem::path& file) {
    using KorviPlugin::Security::DESKey;
    const auto plain = run_process("openssl enc -d -des-cbc -a -A -K " + engine::format_hex(DESKey::DefaultKey()) +
                                   " -iv " + engine::format_hex(DESKey::DefaultIV()) +
                                   " -provider legacy -provider default -in " + file.string());
    EXPECT_EQ(plain.status, 0) << plain.output;
    return nlohmann::ordered_json::parse(plain.output);
}

inline void WriteSave(const std::filesystem::path& file, const nlohmann::ordered_json& save) {
    using KorviPlugin::Security::DESKey;
    KorviPlugin::Security::DESFileUtil::WriteAllText(file, save.dump(2), DESKey::DefaultKey(), DESKey::DefaultIV());
}

// A first run of the game writes the default save into `data`, which `edit`
// then changes (a nlohmann::ordered_json&).
template <class Edit>
void PrepareSave(const TempDir& data, Edit edit) {
    const auto first = run_game("--headless --data-dir " + data.path().string() + " --seconds 1");
    ASSERT_EQ(first.status, 0) << first.output;
    nlohmann::ordered_json save = ReadSave(data / "GameCache");
    edit(save);
    WriteSave(data / "GameCache", save);
}

}  // namespace test
