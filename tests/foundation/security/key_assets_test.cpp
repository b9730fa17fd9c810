/*
 * Checks how AES and DES keys and IVs are looked up: from a text asset named after the key, with
 * environment variables taking precedence for the default names. The fixture supplies scratch
 * assets, which the tests rewrite or delete between calls to show that nothing is cached and that
 * a missing asset or entry raises an error. The last test leaves the fixture aside and checks the
 * assets in the source tree.
 */
#include "foundation/security/key_assets.h"

#include "engine/base/log.h"
#include "foundation/security/cipher.h"
#include "foundation/security/des_util.h"
#include "foundation/security/errors.h"
#include "foundation/security/text_bytes.h"
#include "tests/foundation/security/security_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace KorviPlugin::Security;
using security_test::KeysAndSettings;

TEST_F(KeysAndSettings, KeyAssetsAreReadByName) {
    EXPECT_EQ(AESKey::DefaultKey(), security_test::kAesKey);
    EXPECT_EQ(AESKey::DefaultIV(), security_test::kAesIv);
    EXPECT_EQ(DESKey::DefaultKey(), security_test::kDesKey);
    EXPECT_EQ(DESKey::IV("DESKey"), security_test::kDesIv);

    // Neither value has a usable cipher size, which shows that reading does not check lengths;
    // that is left to the cipher calls.
    security_test::write_key_asset(assets.path(), "OtherKey", "other", "vector");
    EXPECT_EQ(AESKey::Key("OtherKey"), "other");
    EXPECT_EQ(AESKey::IV("OtherKey"), "vector");
}

TEST_F(KeysAndSettings, AssetSavedWithAByteOrderMarkIsRead) {
    // The first line holds the key: the mark must not hide it.
    engine::files::write_atomic(assets / "keys/BomKey.txt", "\xEF\xBB\xBFkey=bomkey88\r\niv=bomiv888\r\n");
    EXPECT_EQ(DESKey::Key("BomKey"), "bomkey88");
    EXPECT_EQ(DESKey::IV("BomKey"), "bomiv888");
}

TEST_F(KeysAndSettings, AssetIsReadAgainOnEveryCall) {
    EXPECT_EQ(DESKey::DefaultKey(), security_test::kDesKey);
    // Both files have been read or written before this point in the same process, so a cached
    // value would show up as the old key.
    security_test::write_key_asset(assets.path(), "DESKey", "newkey88", "newiv888");
    EXPECT_EQ(DESKey::DefaultKey(), "newkey88");
}

TEST_F(KeysAndSettings, EnvironmentReplacesTheDefaultAssetOnly) {
    ::setenv("GAME_DES_KEY", "envkey88", 1);
    EXPECT_EQ(DESKey::DefaultKey(), "envkey88");
    EXPECT_EQ(DESKey::DefaultIV(), security_test::kDesIv);  // iv has its own variable
    // An asset asked for by its own name ignores the variable, even while it is set.
    security_test::write_key_asset(assets.path(), "Other", "file-key", "file-iv");
    EXPECT_EQ(DESKey::Key("Other"), "file-key");
    EXPECT_EQ(AESKey::DefaultKey(), security_test::kAesKey);
    ::unsetenv("GAME_DES_KEY");
}

TEST_F(KeysAndSettings, MissingAssetFailsNamingItWithoutLeakingKeys) {
    engine::files::remove(assets / "keys/DESKey.txt");
    // Captures everything logged from here on, so that the final check can prove the error travels
    // by exception alone.
    engine::LogCapture cap;
    try {
        DESUtil::DefaultEncrypt("save");
        FAIL() << "no error";
    } catch (const MissingKeyAssetError& e) {
        EXPECT_NE(std::string(e.what()).find("\"DESKey\""), std::string::npos) << e.what();
    }
    // The file exists and has a key but no iv line, so the message must name both the asset and
    // the missing entry.
    engine::files::write_atomic(assets / "keys/AESKey.txt", "key=only-a-key-no-iv-line-here!!\n");
    try {
        AESKey::DefaultIV();
        FAIL() << "no error";
    } catch (const MissingKeyAssetError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("\"AESKey\""), std::string::npos) << what;
        EXPECT_NE(what.find("\"iv\""), std::string::npos) << what;
        // The message may name the asset and entry but must not quote the file's content, as that
        // would put key material into logs.
        EXPECT_EQ(what.find("only-a-key"), std::string::npos) << what;
    }
    EXPECT_TRUE(cap.lines().empty());
}

TEST(DeploymentKeys, ShippedAssetsHaveUsableSizes) {
    // The keys shipped in assets/keys, read as the game reads them.
    engine::files::set_streaming_assets_path(test::source_dir() / "assets");
    // AES accepts three key lengths, while the IV is always one block of 16 bytes.
    const std::size_t aes_key = AESKey::DefaultKey().size();
    EXPECT_TRUE(aes_key == 16 || aes_key == 24 || aes_key == 32) << aes_key;
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    EXPECT_EQ(TextBytes::Ascii(DESKey::DefaultKey()).size(), 8u);
    EXPECT_EQ(TextBytes::Ascii(DESKey::DefaultIV()).size(), 8u);
    // A weak key would have the right size and still be refused by every DES call.
    EXPECT_FALSE(Cipher::IsWeakDesKey(TextBytes::Ascii(DESKey::DefaultKey())));
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt("{}")), "{}");
    // The assets path is global, and no fixture resets it here, so it is cleared by hand for the
    // tests that follow.
    engine::files::set_streaming_assets_path({});
}

}  // namespace
