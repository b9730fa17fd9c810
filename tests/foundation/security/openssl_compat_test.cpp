// Our cipher forms against the openssl command line: each side decrypts what
// the other produced.
#include "engine/base/number_text.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/base64.h"
#include "foundation/security/des_util.h"
#include "foundation/security/md5_util.h"
#include "tests/foundation/security/security_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace KorviPlugin::Security;
using security_test::kAesIv;
using security_test::kAesKey;
using security_test::kDesIv;
using security_test::kDesKey;

class OpenSslCompat : public ::testing::Test {
protected:
    // A skip issued in SetUp keeps the test body from running, so machines without the tool report
    // skipped tests and not failures.
    void SetUp() override {
        if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl command line not installed";
    }

    // Runs `openssl <args> -out <output file> -in <input file>` (the input file
    // alone for commands that take it so) and returns the output.
    std::string openssl(const std::string& args, std::string_view input, bool input_by_option = true) {
        // The input goes through a file, so NULs, quotes and other special bytes never meet the
        // shell.
        engine::files::write_atomic(dir / "in", input);
        // Error output is kept in its own file so that a failing command can show its reason in
        // the test message.
        std::string cmd = "openssl " + args + " -out '" + (dir / "out").string() + "' " +
                          (input_by_option ? "-in '" : "'") + (dir / "in").string() + "' 2>'" + (dir / "err").string() +
                          "'";
        int status = std::system(cmd.c_str());
        // A non-fatal check is needed because the function returns a value; the caller carries on
        // with whatever output there is.
        EXPECT_EQ(status, 0) << cmd << "\n" << engine::files::try_read(dir / "err").value_or("");
        return engine::files::try_read(dir / "out").value_or("");
    }

    // Takes all trailing CR and LF characters off, since our Base64 text has none to compare with.
    static std::string trim_newline(std::string s) {
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    }

    test::TempDir dir;
};

// The lengths sit around the block limits: empty, one byte, exactly one AES block, one byte more,
// and a text with a multi-byte character.
const std::string kTexts[] = {"", "x", "exactly 16 bytes", "seventeen bytes!!",
                              "{\"Coin\":\"12\",\"lang\":\"\xE4\xB8\xAD\"}"};

TEST_F(OpenSslCompat, AesTextForm) {
    // The tool takes key and IV as hex digits. Its own padding is switched off because this form
    // pads with zeros, which the test does by hand.
    const std::string options = "enc -aes-256-cbc -nopad -K " + engine::format_hex(kAesKey) + " -iv " +
                                engine::format_hex(kAesIv);
    for (const std::string& text : kTexts) {
        std::string padded = text;
        // Rounds up to whole blocks: 17 gives 32 / 16 * 16 = 32, 16 gives 31 / 16 * 16 = 16, and 0
        // stays 0.
        padded.resize((padded.size() + 15) / 16 * 16, '\0');
        std::string ours = AESUtil::Encrypt(text, kAesKey, kAesIv);
        // This value is what an empty text keeps, since the tool is not run for it; for the others
        // it is replaced by the real ciphertext.
        std::string theirs = Base64::Encode(KorviPlugin::Security::Bytes(padded.begin(), padded.end()));
        if (!padded.empty()) {  // openssl refuses an empty input without padding
            std::string raw = openssl(options, padded);
            theirs = Base64::Encode(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
            EXPECT_EQ(ours, theirs) << text;
            // With padding off, the tool leaves the zeros in place, so its result is compared with
            // the padded text.
            EXPECT_EQ(openssl(options + " -d -base64 -A", ours + "\n"), padded) << text;
        }
        EXPECT_EQ(AESUtil::Decrypt(theirs, kAesKey, kAesIv), text);
    }
}

TEST_F(OpenSslCompat, AesBytesForm) {
    // A 3-character key and IV are space-filled to 32 and 16 bytes.
    const std::string key = "abc" + std::string(29, ' ');
    const std::string iv = "iv" + std::string(14, ' ');
    // The tool's default padding is PKCS#7, which this form uses as well. An empty text thus still
    // has one block to encrypt and needs no special case.
    const std::string options = "enc -aes-256-cbc -K " + engine::format_hex(key) + " -iv " + engine::format_hex(iv);
    for (const std::string& text : kTexts) {
        Bytes data(text.begin(), text.end());
        std::optional<Bytes> ours = AESUtil::Encrypt(data, "abc", "iv");
        ASSERT_TRUE(ours);
        std::string theirs = openssl(options, text);
        EXPECT_EQ(std::string(ours->begin(), ours->end()), theirs) << text;
        EXPECT_EQ(openssl(options + " -d", std::string(ours->begin(), ours->end())), text);
        EXPECT_EQ(AESUtil::Decrypt(Bytes(theirs.begin(), theirs.end()), "abc", "iv"), data);
    }
}

TEST_F(OpenSslCompat, DesTextForm) {
    // OpenSSL 3 keeps single DES in its legacy provider. Naming a provider stops the default one
    // from loading by itself, so both are listed.
    const std::string options = "enc -des-cbc -provider legacy -provider default -K " + engine::format_hex(kDesKey) +
                                " -iv " + engine::format_hex(kDesIv);
    for (const std::string& text : kTexts) {
        std::string ours = DESUtil::Encrypt(text, kDesKey, kDesIv);
        std::string theirs = trim_newline(openssl(options + " -base64 -A", text));
        EXPECT_EQ(ours, theirs) << text;
        EXPECT_EQ(openssl(options + " -d -base64 -A", ours + "\n"), text);
        EXPECT_EQ(DESUtil::Decrypt(theirs, kDesKey, kDesIv), text);
    }
}

TEST_F(OpenSslCompat, Md5OfSettingNames) {
    for (const char* name : {"lang", "Coin", "Diamond", "HasBuySpree1001", "TodayTime235959"}) {
        // With -r the digest comes first on the line, followed by the file name, so the first 32
        // characters are the hex digits. This command takes its input file as a plain argument.
        std::string theirs = openssl("dgst -md5 -r", name, false);
        EXPECT_EQ(MD5Util::GetMD5(std::string_view(name)), theirs.substr(0, 32)) << name;
    }
}

}  // namespace
