/*
 * Runs AES or DES in CBC mode over a whole buffer in one call. Run chooses the cipher from the
 * algorithm and key length, checks every size before OpenSSL sees a pointer, then goes through
 * setup, update and final on a context of its own. The cipher descriptors are the only shared
 * state: they are fetched on first use and kept in function-local statics. Failures leave as
 * CryptoError, and the paths that report them also empty OpenSSL's error queue.
 */
#include "foundation/security/cipher.h"

#include "foundation/security/errors.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <array>
#include <climits>
#include <memory>
#include <mutex>
#include <string>

namespace KorviPlugin::Security::Cipher {
namespace {

// Appends the oldest queued OpenSSL error to `what`, then empties the queue, which belongs to the
// thread, so that a later failure does not report this one's leftovers.
std::string openssl_error(const char* what) {
    std::string text = what;
    unsigned long code = ERR_get_error();
    if (code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        text += ": ";
        text += buf;
    }
    ERR_clear_error();
    return text;
}

// DES lives in OpenSSL 3's legacy provider. It is loaded, with the default
// provider beside it, into a library context of our own so that the rest of
// the process keeps OpenSSL's ordinary configuration. The context and cipher
// stay for the life of the process: freeing them at exit would race
// OpenSSL's own clean-up.
const EVP_CIPHER* des_cbc() {
    // The static's initialiser runs once, even with several threads calling. A null result is kept
    // too, so after a failed load each later call throws without trying again.
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (!context) return static_cast<EVP_CIPHER*>(nullptr);
        if (!OSSL_PROVIDER_load(context, "legacy") || !OSSL_PROVIDER_load(context, "default"))
            return static_cast<EVP_CIPHER*>(nullptr);
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    if (!cipher) throw CryptoError(openssl_error("DES-CBC is not available (OpenSSL legacy provider)"));
    return cipher;
}

// Fetched once: the built-in EVP_aes_* descriptors make OpenSSL 3 look the
// implementation up again on every initialisation.
const EVP_CIPHER* aes_cbc(std::size_t key_size) {
    // The first call fetches all three sizes, whichever one it asked for. A fetch that fails
    // leaves a null entry, which is reported only when that key size is requested.
    static const EVP_CIPHER* const ciphers[] = {EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr),
                                                EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr),
                                                EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)};
    const EVP_CIPHER* cipher = nullptr;
    switch (key_size) {
        case 16: cipher = ciphers[0]; break;
        case 24: cipher = ciphers[1]; break;
        case 32: cipher = ciphers[2]; break;
        default: throw CryptoError("Specified key is not a valid size for this algorithm.");
    }
    if (!cipher) throw CryptoError(openssl_error("AES-CBC is not available"));
    return cipher;
}

// Lets unique_ptr free the context on every way out of Run, including the throws after setup.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

bool IsWeakDesKey(const Bytes& key) {
    using Key = std::array<std::uint8_t, 8>;
    static constexpr Key kWeak[] = {
        // weak
        {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
        {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
        {0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1},
        {0x1F, 0x1F, 0x1F, 0x1F, 0x0E, 0x0E, 0x0E, 0x0E},
        // semi-weak pairs
        {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},
        {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
        {0x1F, 0xE0, 0x1F, 0xE0, 0x0E, 0xF1, 0x0E, 0xF1},
        {0xE0, 0x1F, 0xE0, 0x1F, 0xF1, 0x0E, 0xF1, 0x0E},
        {0x01, 0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1},
        {0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1, 0x01},
        {0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE},
        {0xFE, 0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E},
        {0x01, 0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E},
        {0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01},
        {0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1, 0xFE},
        {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1},
    };
    // A key of another length is reported as not weak, so callers must check the length
    // themselves, as Run does just before.
    if (key.size() != 8) return false;
    for (const Key& weak : kWeak) {
        bool same = true;
        // DES ignores the lowest bit of each key byte, so the mask clears it on both sides: 0x1E
        // and 0x1F count as the same byte.
        for (std::size_t i = 0; i < 8 && same; ++i) same = (key[i] & 0xFE) == (weak[i] & 0xFE);
        if (same) return true;
    }
    return false;
}

// Throws before any output exists, so a caller gets either the complete result or nothing.
Bytes Run(Algorithm algorithm, bool encrypt, const Bytes& key, const Bytes& iv, const std::uint8_t* data,
          std::size_t size, Padding padding) {
    const EVP_CIPHER* cipher = nullptr;
    std::size_t block = 16;
    if (algorithm == Algorithm::Aes) {
        cipher = aes_cbc(key.size());
    } else {
        block = 8;
        // The length check comes first because EVP takes the key as a bare pointer and reads as
        // many bytes as the cipher needs; a shorter vector would be read past its end. The IV
        // check below guards the same way.
        if (key.size() != 8) throw CryptoError("Specified key is not a valid size for this algorithm.");
        if (IsWeakDesKey(key)) throw CryptoError("Specified key is a known weak key for 'DES' and cannot be used.");
        cipher = des_cbc();
    }
    if (iv.size() != block) {
        throw CryptoError("Specified initialization vector (IV) does not match the block size for this algorithm.");
    }
    // Only unpadded input is checked here. With PKCS#7, encryption takes any length, while
    // decrypting an empty or partial-block input fails in the final step.
    if (padding == Padding::None && size % block != 0) {
        throw CryptoError(encrypt ? "The input data is not a complete block."
                                  : "Length of the data to decrypt is invalid.");
    }

    // EVP counts bytes in int. Leaving one block of room keeps both the cast of `size` and the sum
    // of the two written counts within range.
    if (size > static_cast<std::size_t>(INT_MAX) - block) throw CryptoError("input too large for the cipher");

    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError(openssl_error("cipher setup failed"));
    }
    // Must come before the update: EVP pads by default, and with padding on a decrypting update
    // holds back the last block for the final step.
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == Padding::Pkcs7 ? 1 : 0);

    // PKCS#7 adds between one byte and a whole block, so 15 bytes under AES become 16 and 16
    // become 32. One extra block is therefore always enough.
    Bytes out(size + block);
    int written = 0;
    int final_written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1) {
        throw CryptoError(openssl_error("cipher failed"));
    }
    // When decrypting with PKCS#7, the padding is checked and removed here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &final_written) != 1) {
        // The message below does not use openssl_error, so the queue is emptied by hand; otherwise
        // the reason would turn up in some later error.
        ERR_clear_error();
        throw CryptoError(encrypt ? "cipher failed" : "Padding is invalid and cannot be removed.");
    }
    // Cuts the buffer to what was really written; decrypted PKCS#7 data is shorter than its input.
    out.resize(static_cast<std::size_t>(written + final_written));
    return out;
}

}  // namespace KorviPlugin::Security::Cipher
