#pragma once
// A throw-away self-signed TLS certificate for 127.0.0.1, made with the openssl
// command line in a test's temporary folder (no key is ever kept in the tree).
#include <filesystem>

namespace test {

struct CertificateFiles {
    std::filesystem::path cert;
    std::filesystem::path key;
};

// Writes cert.pem and key.pem into `folder`; fails the current test when openssl fails.
CertificateFiles make_self_signed_cert(const std::filesystem::path& folder);

}  // namespace test
