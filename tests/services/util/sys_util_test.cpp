/*
 * Checks text helpers that decode Base64, compute MD5 digests, create identifiers, copy maps and
 * encrypt strings with DES. The known digests and decoded texts are fixed, so a change of
 * character set, letter case or length handling shows at once. The DES tests take their IV from a
 * scratch key file or from an environment variable, both of which the fixture controls. Most
 * failures are expected as typed exceptions, while a missing file gives an empty digest and a log
 * line.
 */
#include "services/util/sys_util.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "foundation/security/errors.h"
#include "services/util/app_channel.h"
#include "services/util/string_encryption.h"
#include "tests/support/test_paths.h"

namespace {

// Both sides are C strings, so a case cannot hold a zero byte in its expected text.
struct DecodeCase {
    const char* input;
    const char* output;
};

class Base64DecodeTable : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Base64DecodeTable, DecodesToText) { EXPECT_EQ(SysUtil::Base64Decode(GetParam().input), GetParam().output); }

// The padded cases cover one and two bytes in the last group, and the Chinese text covers
// characters that span several groups of four.
INSTANTIATE_TEST_SUITE_P(Cases, Base64DecodeTable,
                         ::testing::Values(DecodeCase{"QUJD", "ABC"}, DecodeCase{"QQ==", "A"}, DecodeCase{"QUI=", "AB"},
                                           DecodeCase{"", ""}, DecodeCase{"5Lit5paH", "中文"},
                                           // A zero second byte is dropped.
                                           DecodeCase{"QQBC", "AB"}));

TEST(Base64Decode, BadTextsRaiseArgumentErrors) {
    struct Bad {
        const char* input;
        const char* message;
    };
    // "QUJ" fails on its length, which is not a multiple of four. The other two have a valid
    // length and fail on a character; a blank is refused too, not skipped.
    for (const Bad& bad :
         {Bad{"QUJ", "不是正确的BASE64编码，请检查。"}, Bad{"QU*D", "包含不正确的BASE64编码，请检查。"},
          Bad{"QU D", "包含不正确的BASE64编码，请检查。"}}) {
        try {
            SysUtil::Base64Decode(bad.input);
            // Reached only when no exception was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << bad.input << " decoded";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), bad.message) << bad.input;
            EXPECT_EQ(e.ParamName(), "Message");
        }
    }
}

TEST(SysUtilDigests, TextAndFileDigests) {
    EXPECT_EQ(SysUtil::GetMD5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
    test::TempDir tmp;
    test::write_file(tmp / "f", "abc");
    // Text and file contents must give the same digest, here that of "abc".
    EXPECT_EQ(SysUtil::GetMD5HashFromFile((tmp / "f").string()), "900150983cd24fb0d6963f7d28e17f72");

    engine::LogCapture log;
    EXPECT_EQ(SysUtil::GetMD5HashFromFile((tmp / "missing").string()), "");
    // An empty path is treated like a missing file: an empty result and one log line each, hence
    // the count of two.
    EXPECT_EQ(SysUtil::GetMD5HashFromFile(""), "");
    EXPECT_EQ(log.count("[Update] 数据库文件不存在"), 2u);

    // The short form is the middle 16 of the 32 digits in upper case: the first eight, 90015098,
    // and the last eight, 28e17f72, are cut.
    EXPECT_EQ(StringEncryption::GetMd5_16("abc"), "3CD24FB0D6963F7D");
    EXPECT_EQ(StringEncryption::GetMD5_32("abc", "utf-8"), "900150983cd24fb0d6963f7d28e17f72");
    // The text is converted to the named character set before hashing, so the same character gives
    // another digest in another set.
    EXPECT_EQ(StringEncryption::GetMD5_32("中", "gb2312"), "5301da37e5ffca1823a5cef67488d4bf");
    // A character that ASCII lacks becomes a question mark, so the digest is that of "a?".
    EXPECT_EQ(StringEncryption::GetMD5_32("a中", "ascii"), "771d1f0f5e79495265522d3392ffbadb") << "a?";
    EXPECT_THROW(StringEncryption::GetMD5_32("a", "no-such-set"), std::invalid_argument);
}

TEST(SysUtilGuid, ThirtyTwoHexDigitsAndFresh) {
    const std::string a = SysUtil::CreateGUID();
    EXPECT_EQ(a.size(), 32u);
    // Lower-case digits without dashes or braces.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(a, SysUtil::CreateGUID());
}

TEST(SysUtilClone, NothingForNothingElseACopy) {
    const std::map<std::string, int> source{{"a", 1}};
    using Map = std::map<std::string, int>;
    // A null source gives an empty result instead of an empty map, so callers can tell the two
    // apart.
    EXPECT_FALSE(SysUtil::CloneDictionary<Map>(nullptr));
    EXPECT_EQ(SysUtil::CloneDictionary(&source), source);
}

class StringDes : public ::testing::Test {
protected:
    // The environment variable takes precedence over the key file, so it is removed first. The IV
    // has eight characters, the block size of DES.
    void SetUp() override {
        ::unsetenv("GAME_STRING_DES_IV");
        test::write_file(assets / "keys" / "StringEncryption.txt", "iv=t3st-iv8\n");
        engine::files::set_streaming_assets_path(assets.path());
    }
    void TearDown() override { engine::files::set_streaming_assets_path({}); }
    test::TempDir assets;
};

TEST_F(StringDes, RoundTripUnderTheKeysSetting) {
    const std::string sealed = StringEncryption::EncryptDES("数据 data", "key45678-and-more");
    EXPECT_NE(sealed, "数据 data");
    // Decrypting with the first eight characters alone works, so the rest of a longer key has no
    // effect.
    EXPECT_EQ(StringEncryption::DecryptDES(sealed, "key45678"), "数据 data") << "only 8 characters count";
    ::setenv("GAME_STRING_DES_IV", "other-iv", 1);
    // Text and key are unchanged, so the different result comes from the IV in the environment.
    EXPECT_NE(StringEncryption::EncryptDES("数据 data", "key45678"), sealed);
    ::unsetenv("GAME_STRING_DES_IV");
}

TEST_F(StringDes, FailuresAreErrorsNeverTheInput) {
    using KorviPlugin::Security::Base64Error;
    using KorviPlugin::Security::CryptoError;
    EXPECT_THROW(StringEncryption::EncryptDES("text", "7chars!"), CryptoError);
    EXPECT_THROW(StringEncryption::EncryptDES("text", "钥匙钥匙钥匙钥匙"), CryptoError) << "8 characters, 24 bytes";
    EXPECT_THROW(StringEncryption::DecryptDES("not base64!", "key45678"), Base64Error);
    // Valid Base64 that passes the decoder and fails one step later, at the cipher.
    EXPECT_THROW(StringEncryption::DecryptDES("QUJD", "key45678"), CryptoError) << "3 bytes: not a whole block";
}

// Pins the numbers behind the names, so adding or moving an enumerator that shifts them fails
// here.
TEST(AppChannel, ValuesOfTheChannelsAndSources) {
    EXPECT_EQ(static_cast<int>(AppChannel::PublishChannel::Separator_IOS_Android_Dot_Select), 50);
    EXPECT_EQ(static_cast<int>(AppChannel::PublishChannel::Baidu), 54);
    EXPECT_EQ(static_cast<int>(AppChannel::PaySource::支付宝), 2);
    EXPECT_EQ(static_cast<int>(AppChannel::PaySource_BAK::Source20), 20);
}

}  // namespace
