/*
 * Keeps typed settings encrypted in the engine's settings store. A setter turns its value into
 * text, encrypts that with the default AES key and files it under the MD5 of the setting's name; a
 * getter reverses the path and parses the text. Missing, malformed or unparsable values give the
 * caller's default, whereas key asset errors pass through. Number and truth-value parsing is kept
 * apart in SettingText, which depends on neither the store nor the cipher.
 */
#include "foundation/security/player_prefs_aes.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/settings/settings.h"
#include "foundation/security/aes_util.h"
#include "foundation/security/errors.h"
#include "foundation/security/key_assets.h"
#include "foundation/security/md5_util.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace KorviPlugin::Security {
namespace {

constexpr std::size_t kBlock = 16;

std::string_view trim(std::string_view text) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool equal_ignore_case(std::string_view a, std::string_view b) { return MD5Util::EqualIgnoreCase(a, b); }

// The decrypted value text, or nullopt when the setting is missing, empty or
// unreadable. A missing key asset is not a property of the stored value: that
// error goes on to the caller.
std::optional<std::string> read_value(std::string_view key) {
    const std::string stored = engine::settings::get_string(PlayerPrefsAES::StoredName(key));
    // Returns before the key is fetched, so reading an unset value works without a key asset.
    if (stored.empty()) return std::nullopt;
    // Fetched outside the try block, so a missing asset is never mistaken for a damaged value.
    const std::string aes_key = AESKey::DefaultKey();
    const std::string aes_iv = AESKey::DefaultIV();
    const char* problem = nullptr;
    try {
        // Decoded here only to test the text and its length; Decrypt decodes it again. Testing
        // first turns damaged values into a logged default, while a key or IV of the wrong size
        // still raises CryptoError from Decrypt.
        if (Base64::Decode(stored).size() % kBlock != 0) problem = "not whole cipher blocks";
    } catch (const Base64Error&) {
        problem = "not Base64 text";
    }
    if (problem) {
        engine::log::error("[Security] PlayerPrefsAES: stored value of \"" + std::string(key) + "\" is " + problem +
                           "; the default is used");
        return std::nullopt;
    }
    return AESUtil::Decrypt(stored, aes_key, aes_iv);
}

// A typed getter: `opt` unless the stored text parses.
template <typename T, typename Parse>
T get_typed(std::string_view key, T opt, Parse parse) {
    std::optional<std::string> text = read_value(key);
    std::optional<T> value = text ? parse(*text) : std::nullopt;
    return value.value_or(opt);
}

}  // namespace

std::optional<double> SettingText::ToDouble(std::string_view text) {
    text = trim(text);
    bool negative = false;
    std::string_view body = text;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (equal_ignore_case(body, "Infinity")) return negative ? -HUGE_VAL : HUGE_VAL;
    // Equal sizes mean that no sign was removed, so only a bare "NaN" is accepted; "-NaN" goes on
    // and is refused by the character check.
    if (equal_ignore_case(body, "NaN") && body.size() == text.size()) return std::numeric_limits<double>::quiet_NaN();

    // Older builds wrote the device culture's decimal separator; the general
    // form never groups digits, so a single comma can only be that separator.
    std::string number(body);
    std::size_t comma = number.find(',');
    if (comma != std::string::npos) {
        // "3,5" is read as 3.5, but "1,2,3" and "1,234.5" are refused because their commas cannot
        // be a lone decimal separator.
        if (number.find(',', comma + 1) != std::string::npos || number.find('.') != std::string::npos)
            return std::nullopt;
        number[comma] = '.';
    }
    // from_chars would itself accept words such as "inf" and "nan", so letters other than the
    // exponent's are refused first.
    for (char c : number) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return std::nullopt;
    }
    // One sign is already gone. from_chars accepts a leading minus, so without this test "--5"
    // would come out as 5. Signs inside an exponent, as in "1e-5", still pass.
    if (number.empty() || number.front() == '+' || number.front() == '-') return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must be used up, which refuses "1.2.3"; a number outside double's range, such
    // as "1e999", fails through `ec`.
    if (ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<float> SettingText::ToFloat(std::string_view text) {
    std::optional<double> value = ToDouble(text);
    if (!value) return std::nullopt;
    // Converting a finite double beyond float's range is undefined, so 1e39 is refused here;
    // infinities and NaN convert properly and pass.
    if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

// Accepts the two words SetBool writes, in any letter case; "1" and "0" are not truth values here.
std::optional<bool> SettingText::ToBool(std::string_view text) {
    text = trim(text);
    if (equal_ignore_case(text, "True")) return true;
    if (equal_ignore_case(text, "False")) return false;
    return std::nullopt;
}

// Reads, writes and HasKey share this mapping, so changing it would leave values already stored
// out of reach.
std::string PlayerPrefsAES::StoredName(std::string_view key) { return MD5Util::GetMD5(key); }

// The other setters end here, so each value is encrypted as text whatever its type.
void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
    engine::settings::set_string(StoredName(key), AESUtil::Encrypt(value, AESKey::DefaultKey(), AESKey::DefaultIV()));
}

void PlayerPrefsAES::SetInt(std::string_view key, std::int32_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsAES::SetLong(std::string_view key, std::int64_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsAES::SetFloat(std::string_view key, float value) { SetString(key, engine::format_g7(value)); }
void PlayerPrefsAES::SetDouble(std::string_view key, double value) { SetString(key, engine::format_g15(value)); }
void PlayerPrefsAES::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
    std::optional<std::string> text = read_value(key);
    return text ? std::move(*text) : std::string(opt);
}

std::int32_t PlayerPrefsAES::GetInt(std::string_view key, std::int32_t opt) {
    return get_typed(key, opt, engine::parse_int32);
}
std::int64_t PlayerPrefsAES::GetLong(std::string_view key, std::int64_t opt) {
    return get_typed(key, opt, engine::parse_int64);
}
float PlayerPrefsAES::GetFloat(std::string_view key, float opt) { return get_typed(key, opt, SettingText::ToFloat); }
double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
    return get_typed(key, opt, SettingText::ToDouble);
}
bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) { return get_typed(key, opt, SettingText::ToBool); }

// Looks only for the stored name and decrypts nothing, so a getter may still return its default
// when this is true.
bool PlayerPrefsAES::HasKey(std::string_view key) { return engine::settings::has_key(StoredName(key)); }

}  // namespace KorviPlugin::Security
