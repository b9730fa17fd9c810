/*
 * Pins down the behaviour of the Base64, UTF-8, AES, DES and MD5 helpers with fixed inputs, from
 * single calls up to encrypted files. AES and DES each come in a text form, which carries
 * ciphertext as Base64, and a byte form, chosen by the argument type. The forms differ in padding
 * and in how they report failure: AES text pads with zeros and throws, AES bytes use PKCS#7 and
 * return an empty optional, and both DES forms use PKCS#7 and throw. The file helpers are checked
 * last by writing to a scratch folder and reading back.
 */
#include "foundation/security/aes_util.h"
#include "foundation/security/base64.h"
#include "foundation/security/cipher.h"
#include "foundation/security/des_util.h"
#include "foundation/security/errors.h"
#include "foundation/security/md5_util.h"
#include "foundation/security/text_bytes.h"
#include "tests/foundation/security/security_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace KorviPlugin::Security;
using security_test::kAesIv;
using security_test::kAesKey;
using security_test::kDesIv;
using security_test::kDesKey;

Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Base64, EncodesAndDecodes) {
    // The cases cover each remainder of the length modulo 3: one byte left over ends in two pad
    // signs, two bytes in one, none in no padding. The last pair reaches the two non-alphanumeric
    // digits: FB FF splits into the six-bit groups 62, 63 and 60, which are '+', '/' and '8'.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="},
    };
    for (auto [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes_of(plain)), text);
        EXPECT_EQ(Base64::Decode(text), bytes_of(plain)) << text;
    }
    // Spaces, tabs and line breaks are skipped before the length is judged, so the eight
    // characters that remain still form two groups.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg==\t"), bytes_of("foob"));
}

TEST(Base64, RejectsBadText) {
    // Some texts fail on length (3 or 5 characters), one on a character outside the alphabet, and
    // the last three have a valid length but misplaced pad signs.
    const char* cases[] = {"Zm9", "Zg=", "Zm9v!", "Zm9v*A==", "Z===", "Zm=v", "=Zm9"};
    for (const char* text : cases) EXPECT_THROW(Base64::Decode(text), Base64Error) << text;
    try {
        // All three characters belong to the alphabet, so the length is the only thing to complain
        // about.
        Base64::Decode("abc");
    } catch (const Base64Error& e) {
        EXPECT_STREQ(e.what(), "Invalid length for a Base-64 char array or string.");
    }
}

TEST(Utf8Decoding, ReplacesEachIllFormedSubsequence) {
    // One U+FFFD (EF BF BD) stands for each longest prefix that could still have begun a valid
    // character. E4 B8 is such a prefix and yields one mark, while ED may not be followed by A0,
    // so ED A0 80 breaks into three.
    const std::pair<std::string, std::string> cases[] = {
        {"plain \xE4\xB8\xAD", "plain \xE4\xB8\xAD"},
        {"\xFF", "\xEF\xBF\xBD"},
        {"a\xE4\xB8", "a\xEF\xBF\xBD"},                            // truncated sequence: one replacement
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong lead bytes
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TextBytes::DecodeUtf8(bytes_of(in)), out);
}

TEST(AESText, PadsWithZerosToWholeBlocks) {
    // Sizes are ciphertext bytes before Base64. A text that already fills a block gets no extra
    // one, so 16 stays 16 while 17 grows to 32, and an empty text gives no ciphertext at all.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a", 16}, {std::string(16, 'x'), 16}, {std::string(17, 'x'), 32}, {"\xE4\xB8\xAD", 16},
    };
    for (const auto& [text, size] : cases) {
        std::string cipher = AESUtil::Encrypt(text, kAesKey, kAesIv);
        EXPECT_EQ(Base64::Decode(cipher).size(), size) << text;
        EXPECT_EQ(AESUtil::Decrypt(cipher, kAesKey, kAesIv), text);
    }
    // 16 bytes make six Base64 groups of four characters, so 24 also shows that no line break is
    // added.
    EXPECT_EQ(AESUtil::Encrypt(std::string(16, 'x'), kAesKey, kAesIv).size(), 24u);
}

TEST(AESText, DecryptDropsTrailingNulsOnly) {
    // The explicit length keeps the embedded NULs, which a plain literal would cut at the first
    // one.
    std::string text("a\0b\0\0", 5);
    // Zero padding looks the same as NULs that belong to the text, so the two at the end are lost
    // with it. The one between 'a' and 'b' survives because only the tail is trimmed.
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(text, kAesKey, kAesIv), kAesKey, kAesIv), std::string("a\0b", 3));
}

TEST(AESText, TakesEveryAesKeySize) {
    // Keys of 16, 24 and 32 characters select AES-128, AES-192 and AES-256.
    for (const char* key : {"0123456789abcdef", "0123456789abcdef01234567", kAesKey}) {
        EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt("value", key, kAesIv), key, kAesIv), "value") << key;
    }
}

TEST(AESText, RejectsBadKeysAndCiphertexts) {
    // The text form insists on exact key and IV sizes; the byte form accepts the same kind of
    // short strings and fills them up.
    EXPECT_THROW(AESUtil::Encrypt("v", "short key", kAesIv), CryptoError);
    EXPECT_THROW(AESUtil::Encrypt("v", kAesKey, "short iv"), CryptoError);
    EXPECT_THROW(AESUtil::Decrypt("not base64!", kAesKey, kAesIv), Base64Error);
    // 15 bytes are valid Base64 but not a whole AES block, so the error comes from the cipher step
    // and has the other type.
    EXPECT_THROW(AESUtil::Decrypt(Base64::Encode(Bytes(15, 1)), kAesKey, kAesIv), CryptoError);
}

TEST(AESBytes, CutsOrFillsKeyAndIv) {
    const Bytes data = bytes_of("some bytes \x01\x02");
    // Characters past the 32nd are ignored, so this key must act exactly like its first 32.
    const std::string long_key = std::string(kAesKey) + "EXTRA-8!";  // 40 characters
    EXPECT_EQ(AESUtil::Encrypt(data, long_key, kAesIv), AESUtil::Encrypt(data, kAesKey, kAesIv));
    // Short values are filled with spaces, not zeros: 3 + 29 makes the 32-byte key and 2 + 14 the
    // 16-byte IV.
    EXPECT_EQ(AESUtil::Encrypt(data, "abc", "iv"),
              AESUtil::Encrypt(data, "abc" + std::string(29, ' '), "iv" + std::string(14, ' ')));

    std::optional<Bytes> cipher = AESUtil::Encrypt(data, "abc", "iv");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 16u);  // PKCS#7 fills 13 bytes to a block
    EXPECT_EQ(AESUtil::Decrypt(*cipher, "abc", "iv"), data);
}

TEST(AESBytes, FailuresGiveNothing) {
    std::optional<Bytes> cipher = AESUtil::Encrypt(bytes_of("payload"), kAesKey, kAesIv);
    ASSERT_TRUE(cipher);
    // Only inequality is asserted, because a wrong key is noticed just when the padding comes out
    // malformed; by chance it can look valid and yield garbage bytes instead of nothing.
    EXPECT_NE(AESUtil::Decrypt(*cipher, "another key", kAesIv), bytes_of("payload"));
    EXPECT_EQ(AESUtil::Decrypt(Bytes(15, 0), kAesKey, kAesIv), std::nullopt);
    // PKCS#7 output holds at least one block, so an empty ciphertext counts as a failure and not
    // as empty data.
    EXPECT_EQ(AESUtil::Decrypt(Bytes{}, kAesKey, kAesIv), std::nullopt);
}

TEST(DES, RoundTripsTextAndBytes) {
    const std::string texts[] = {"", "save data", "{\"Coin\":10,\"name\":\"\xE4\xB8\xAD\"}", std::string(8, 'x')};
    for (const std::string& text : texts) {
        std::string cipher = DESUtil::Encrypt(text, kDesKey, kDesIv);
        // By this formula 0 bytes become 8, 9 become 16, and a full block of 8 also becomes 16.
        EXPECT_EQ(Base64::Decode(cipher).size(), (text.size() / 8 + 1) * 8) << text;  // PKCS#7 always adds
        EXPECT_EQ(DESUtil::Decrypt(cipher, kDesKey, kDesIv), text);
    }
    Bytes data = bytes_of("\x00\xFFraw");
    EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(data, kDesKey, kDesIv), kDesKey, kDesIv), data);
}

TEST(DES, ErrorsReachTheCaller) {
    std::string cipher = DESUtil::Encrypt("a save file", kDesKey, kDesIv);
    // CBC carries no integrity check, so a wrong key surfaces through bad padding. The throw
    // therefore depends on this text and key; other values could happen to decrypt to valid
    // padding.
    EXPECT_THROW(DESUtil::Decrypt(cipher, "otherkey", kDesIv), CryptoError);
    // Four characters pass the length rule, so it is the alphabet check that throws.
    EXPECT_THROW(DESUtil::Decrypt("%%%%", kDesKey, kDesIv), Base64Error);
    EXPECT_THROW(DESUtil::Encrypt("x", "7 chars", kDesIv), CryptoError);
    EXPECT_THROW(DESUtil::Encrypt("x", kDesKey, "9 chars!!"), CryptoError);
    EXPECT_THROW(DESUtil::Decrypt(Bytes(12, 0), kDesKey, kDesIv), CryptoError);
}

TEST(DES, RefusesWeakAndSemiWeakKeys) {
    // The lowest bit of each key byte is parity and does not count. The last key ends in 02, which
    // differs from 01 in a bit that does count, so it is no longer weak.
    const std::pair<Bytes, bool> cases[] = {
        {Bytes(8, 0x01), true},
        {Bytes(8, 0x00), true},  // same key once the parity bits are ignored
        {Bytes{0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1}, true},
        {Bytes{0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE}, true},
        {Bytes{0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01}, true},
        {bytes_of(kDesKey), false},
        {Bytes{0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x02}, false},
    };
    for (const auto& [key, weak] : cases) EXPECT_EQ(Cipher::IsWeakDesKey(key), weak);
    // The refusal must also happen on the encryption path, not just in the standalone check.
    EXPECT_THROW(DESUtil::Encrypt("x", std::string(8, '\x01'), kDesIv), CryptoError);
    EXPECT_THROW(DESUtil::Encrypt("x", "\x1F\x1F\x1F\x1F\x0E\x0E\x0E\x0E", kDesIv), CryptoError);
}

TEST(MD5, DigestsAsLowerCaseHex) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "90ed2ecb2eff2718d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto [text, digest] : cases) {
        EXPECT_EQ(MD5Util::GetMD5(std::string_view(text)), digest);
        EXPECT_EQ(MD5Util::GetMD5(bytes_of(text)), digest);
    }
}

TEST(MD5, FilesAndComparison) {
    test::TempDir dir;
    // The content has no line break, so the file digest must equal that of the string "abc".
    engine::files::write_atomic(dir / "f", "abc");
    EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "f"), "90ed2ecb2eff2718d6963f7d28e17f72");
    EXPECT_THROW(MD5Util::GetMD5ForFile(dir / "missing"), engine::FileError);
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("900150983CD24FB0", "90ed2ecb2eff2718"));
    // A matching prefix is not enough: the lengths must agree too.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("9001", "90010"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abcd", "abce"));
}

TEST(FileUtils, RoundTripThroughFiles) {
    test::TempDir dir;
    AESFileUtil::WriteAllText(dir / "a.txt", "aes text", kAesKey, kAesIv);
    EXPECT_EQ(AESFileUtil::ReadAllText(dir / "a.txt", kAesKey, kAesIv), "aes text");
    AESFileUtil::WriteAllBytes(dir / "a.bin", bytes_of("aes bytes"), kAesKey, kAesIv);
    EXPECT_EQ(AESFileUtil::ReadAllBytes(dir / "a.bin", kAesKey, kAesIv), bytes_of("aes bytes"));

    DESFileUtil::WriteAllText(dir / "GameCache", "{\"k\":1}", kDesKey, kDesIv);
    std::string stored = test::read_file(dir / "GameCache");
    // With a fixed key and IV the encryption is deterministic, so the file can be compared with a
    // fresh encryption of the same text.
    EXPECT_EQ(stored, DESUtil::Encrypt("{\"k\":1}", kDesKey, kDesIv));  // one Base64 line, no line break
    EXPECT_EQ(DESFileUtil::ReadAllText(dir / "GameCache", kDesKey, kDesIv), "{\"k\":1}");
    DESFileUtil::WriteAllBytes(dir / "d.bin", bytes_of("des bytes"), kDesKey, kDesIv);
    EXPECT_EQ(DESFileUtil::ReadAllBytes(dir / "d.bin", kDesKey, kDesIv), bytes_of("des bytes"));

    EXPECT_THROW(DESFileUtil::ReadAllText(dir / "missing", kDesKey, kDesIv), engine::FileError);
}

}  // namespace
