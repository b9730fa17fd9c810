#pragma once
// Errors raised by the crypto utilities.
#include <stdexcept>

namespace KorviPlugin::Security {

class SecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The cipher refused its input: a key or IV of the wrong size, a weak DES key,
// a length that is not a whole number of blocks, bad padding (wrong key or IV).
class CryptoError : public SecurityError {
public:
    using SecurityError::SecurityError;
};

// Text that is not Base64: a length that is not a multiple of 4 or a character
// outside the alphabet.
class Base64Error : public SecurityError {
public:
    using SecurityError::SecurityError;
};

// A key asset that is not among the resources (or lacks its key or iv).
class MissingKeyAssetError : public SecurityError {
public:
    using SecurityError::SecurityError;
};

}  // namespace KorviPlugin::Security
