/*
 * Hashes bytes, text and whole files through one OpenSSL MD5 call and gives the digest as hex
 * text, with a case-blind comparison beside it.
 */
#include "foundation/security/md5_util.h"

#include "engine/base/number_text.h"
#include "engine/files/files.h"
#include "foundation/security/errors.h"

#include <openssl/evp.h>

namespace KorviPlugin::Security {
namespace {

std::string md5_hex(const void* data, std::size_t size) {
    // Sized for OpenSSL's largest digest; `length` comes back as 16 for MD5.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) throw CryptoError("MD5 failed");
    return engine::format_hex(digest, length);
}

// Works on ASCII alone and ignores the locale, so bytes of multi-byte UTF-8 characters must match
// exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MD5Util::GetMD5(const Bytes& bytes) { return md5_hex(bytes.data(), bytes.size()); }

std::string MD5Util::GetMD5(std::string_view text) { return md5_hex(text.data(), text.size()); }

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
    // Loads the whole file into memory before hashing.
    return GetMD5(std::string_view(engine::files::read(filePath)));
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
    if (thiz.size() != other.size()) return false;
    for (std::size_t i = 0; i < thiz.size(); ++i) {
        if (lower(thiz[i]) != lower(other[i])) return false;
    }
    return true;
}

}  // namespace KorviPlugin::Security
