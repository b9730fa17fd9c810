/*
 * Exercises the encrypted settings layer from both ends. Values go in through typed setters and
 * are compared with the raw store, where the name is an MD5 digest and the value is AES text in
 * Base64; or a raw text is planted in the store and read back through the typed getters. Reads of
 * absent, empty, unparsable or undecryptable values fall back to the caller's default, whereas a
 * missing key asset throws. The last test kills a child process in the middle of a save and reads
 * the file as a restarted program would.
 */
#include "foundation/security/player_prefs_aes.h"

#include "engine/base/log.h"
#include "engine/settings/settings.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/base64.h"
#include "foundation/security/errors.h"
#include "foundation/security/md5_util.h"
#include "tests/foundation/security/security_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>

namespace {

using namespace KorviPlugin::Security;
using security_test::KeysAndSettings;

// Stores a raw value text as an older build or another key would have.
void store_text(std::string_view key, std::string_view text, const char* aes_key = security_test::kAesKey) {
    // Bypasses the typed setters, so a test can plant texts such as "1,5" or encrypt under a
    // different key while the name stays the one the getters look up.
    engine::settings::set_string(PlayerPrefsAES::StoredName(key),
                                 AESUtil::Encrypt(text, aes_key, security_test::kAesIv));
}

using PlayerPrefs = KeysAndSettings;

TEST_F(PlayerPrefs, NamesAreMd5HexAndValuesAesText) {
    PlayerPrefsAES::SetString("lang", "zh");
    const std::string name = MD5Util::GetMD5(std::string_view("lang"));
    EXPECT_EQ(PlayerPrefsAES::StoredName("lang"), name);
    // The digest is taken over the exact characters, so names that differ in case are separate
    // settings.
    EXPECT_NE(PlayerPrefsAES::StoredName("Lang"), name);
    EXPECT_EQ(engine::settings::get_string(name),
              AESUtil::Encrypt("zh", security_test::kAesKey, security_test::kAesIv));
    EXPECT_TRUE(PlayerPrefsAES::HasKey("lang"));
    EXPECT_FALSE(PlayerPrefsAES::HasKey("Lang"));
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "en"), "zh");
}

TEST_F(PlayerPrefs, TypedValuesRoundTrip) {
    // The smallest 32-bit value is spelled as a subtraction because 2147483648 does not fit an int
    // before the minus sign applies.
    PlayerPrefsAES::SetInt("Coin", -2147483647 - 1);
    PlayerPrefsAES::SetLong("ExitTime", 637000000000000000);
    PlayerPrefsAES::SetFloat("rate", 0.1f);
    PlayerPrefsAES::SetDouble("TotalPlayTime", 12345.678901234);
    PlayerPrefsAES::SetBool("IsNoADS", true);
    EXPECT_EQ(PlayerPrefsAES::GetInt("Coin", 0), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefsAES::GetLong("ExitTime", 0), 637000000000000000);
    EXPECT_EQ(PlayerPrefsAES::GetFloat("rate", 0), 0.1f);
    EXPECT_EQ(PlayerPrefsAES::GetDouble("TotalPlayTime", 0), 12345.678901234);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("IsNoADS", false));
    // The float is stored as the short text "0.1" and not as the longer decimal expansion of its
    // binary value, yet it must read back as the same float.
    EXPECT_EQ(PlayerPrefsAES::GetString("rate"), "0.1");  // invariant text, point as separator
    EXPECT_EQ(PlayerPrefsAES::GetString("IsNoADS"), "True");
}

TEST_F(PlayerPrefs, MissingOrEmptyValuesGiveTheDefault) {
    EXPECT_EQ(PlayerPrefsAES::GetString("none", "opt"), "opt");
    EXPECT_EQ(PlayerPrefsAES::GetInt("none", 7), 7);
    PlayerPrefsAES::SetString("empty", "");
    EXPECT_TRUE(PlayerPrefsAES::HasKey("empty"));
    // An empty text encrypts to zero blocks and so to an empty string. The fallback "x" proves
    // that the entry really exists in the store.
    EXPECT_EQ(engine::settings::get_string(PlayerPrefsAES::StoredName("empty"), "x"), "");
    // The getter treats an empty stored value like a missing one, so only HasKey can tell the two
    // apart.
    EXPECT_EQ(PlayerPrefsAES::GetString("empty", "opt"), "opt");
}

TEST_F(PlayerPrefs, ValueEndingInNulsReadsBackWithoutThem) {
    // The AES text form pads with NULs and trims them on reading, so a value cannot keep its own
    // at the end.
    PlayerPrefsAES::SetString("k", std::string("abc\0\0", 5));
    EXPECT_EQ(PlayerPrefsAES::GetString("k"), "abc");
}

TEST_F(PlayerPrefs, ParsesStoredTexts) {
    // Expected result of reading one stored text as each type; an empty optional means the getter
    // must return the caller's default.
    struct Case {
        const char* text;
        std::optional<std::int32_t> as_int;
        std::optional<double> as_double;
        std::optional<bool> as_bool;
    };
    // Each getter parses the whole text by itself. "2147483648" is one past the int range but a
    // fine double; a lone comma is read as a decimal point, but "1,234.5" and "1,2,3" are refused,
    // so commas never group digits.
    const Case cases[] = {
        {"42", 42, 42.0, std::nullopt},
        {"  -17 \t", -17, -17.0, std::nullopt},
        {"+5", 5, 5.0, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"2147483648", std::nullopt, 2147483648.0, std::nullopt},
        {"1.5", std::nullopt, 1.5, std::nullopt},
        {"1,5", std::nullopt, 1.5, std::nullopt},  // an older build's decimal comma
        {"-2,25E+03", std::nullopt, -2250.0, std::nullopt},
        {"1,234.5", std::nullopt, std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt, std::nullopt},
        {"1e5", std::nullopt, 100000.0, std::nullopt},
        {"0x10", std::nullopt, std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, true},
        {" FALSE ", std::nullopt, std::nullopt, false},
        {"yes", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        store_text("v", c.text);
        // -99 appears nowhere in the table, so getting it back can only mean the default was used.
        EXPECT_EQ(PlayerPrefsAES::GetInt("v", -99), c.as_int.value_or(-99)) << c.text;
        EXPECT_EQ(PlayerPrefsAES::GetDouble("v", -99), c.as_double.value_or(-99)) << c.text;
        // A bool has no spare value to mark the default, so each text is read with both. "yes"
        // must give false and then true, whereas "true" gives true both times.
        EXPECT_EQ(PlayerPrefsAES::GetBool("v", false), c.as_bool.value_or(false)) << c.text;
        EXPECT_EQ(PlayerPrefsAES::GetBool("v", true), c.as_bool.value_or(true)) << c.text;
    }
    store_text("v", "9223372036854775807");
    EXPECT_EQ(PlayerPrefsAES::GetLong("v", 0), 9223372036854775807);
    // The largest float is about 3.4e38, so this text is a valid number that the type cannot hold;
    // the default comes back, not infinity.
    store_text("v", "1e39");
    EXPECT_EQ(PlayerPrefsAES::GetFloat("v", -1), -1);  // beyond float range
    store_text("v", "-Infinity");
    EXPECT_EQ(PlayerPrefsAES::GetDouble("v", 0), -std::numeric_limits<double>::infinity());
    // Infinity that is written as such must survive, in contrast to a finite text that overflows.
    PlayerPrefsAES::SetFloat("v", std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefsAES::GetFloat("v", 0), std::numeric_limits<float>::infinity());
}

TEST_F(PlayerPrefs, UnreadableStoredValuesGiveTheDefaultAndAreLogged) {
    const std::string not_base64 = "%%not base64%%";
    // Valid Base64, but 20 bytes are not a multiple of the 16-byte block, so this one fails in
    // decryption while the other fails in decoding.
    const std::string partial_block = Base64::Encode(Bytes(20, 7));
    for (const std::string& stored : {not_base64, partial_block}) {
        engine::settings::set_string(PlayerPrefsAES::StoredName("Coin"), stored);
        // Created anew for each stored value, so the count below covers just the three reads of
        // this round.
        engine::LogCapture cap;
        EXPECT_EQ(PlayerPrefsAES::GetInt("Coin", 5), 5);
        EXPECT_EQ(PlayerPrefsAES::GetString("Coin", "opt"), "opt");
        EXPECT_EQ(PlayerPrefsAES::GetBool("Coin", true), true);
        // Each failed read logs once, and the line names the setting by its plain name, not by its
        // digest.
        EXPECT_EQ(cap.count("[Security] PlayerPrefsAES: stored value of \"Coin\""), 3u);
    }
}

TEST_F(PlayerPrefs, ValueWrittenUnderAnotherKeyIsUnreadableText) {
    store_text("Coin", "100", "another-key-of-thirty-two-bytes!");
    // Zero padding gives the AES text form nothing to verify, so decryption under the wrong key
    // succeeds with garbage. The default comes back because that garbage does not parse as a
    // number.
    EXPECT_EQ(PlayerPrefsAES::GetInt("Coin", 3), 3);
    // A string getter has no parse step to reject the garbage, so the test can only demand that
    // the real value does not appear.
    EXPECT_NE(PlayerPrefsAES::GetString("Coin", "opt"), "100");
}

TEST_F(PlayerPrefs, MissingKeyAssetFailsLoudly) {
    // Stored while the key is still there, so that the read below gets as far as needing it.
    PlayerPrefsAES::SetInt("Coin", 1);
    engine::files::remove(assets / "keys/AESKey.txt");
    EXPECT_THROW(PlayerPrefsAES::GetInt("Coin", 0), MissingKeyAssetError);
    EXPECT_THROW(PlayerPrefsAES::SetInt("Coin", 2), MissingKeyAssetError);
    EXPECT_EQ(PlayerPrefsAES::GetInt("none", 4), 4);  // nothing stored: no key needed
}

TEST_F(PlayerPrefs, CrashWhileSavingKeepsThePreviousSettings) {
    PlayerPrefsAES::SetInt("Diamond", 50);
    // Puts 50 on disk first; without a saved file there would be no earlier state to preserve.
    ASSERT_TRUE(engine::settings::save());
    // The block runs in a child process, so the value 9999 and the hook exist only there. The
    // child dies after the save has begun but before the rename would replace the settings file.
    EXPECT_EXIT(
        {
            PlayerPrefsAES::SetInt("Diamond", 9999);
            engine::files::testing::set_before_rename_hook([](const engine::files::Path&) { std::raise(SIGKILL); });
            engine::settings::save();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // A fresh store, as after a restart.
    engine::SettingsStore restarted(data / "settings.json");
    const std::string stored = restarted.get_string(PlayerPrefsAES::StoredName("Diamond"));
    // Reads the store directly and decrypts by hand, which also shows that an int is kept as plain
    // decimal text.
    EXPECT_EQ(AESUtil::Decrypt(stored, security_test::kAesKey, security_test::kAesIv), "50");
}

}  // namespace
