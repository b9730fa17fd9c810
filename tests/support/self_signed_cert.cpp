/*
 * Runs openssl through run_process to make a one-day certificate and an RSA key without a
 * passphrase.
 */
#include "tests/support/self_signed_cert.h"

#include <gtest/gtest.h>

#include "tests/support/run_process.h"

namespace test {

CertificateFiles make_self_signed_cert(const std::filesystem::path& folder) {
    CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    const ProcessResult r = run_process(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
        files.key.string() + "' -out '" + files.cert.string() + "'");
    // An EXPECT does not stop the caller: the paths are returned even when openssl failed.
    EXPECT_EQ(r.status, 0) << r.output;
    return files;
}

}  // namespace test
