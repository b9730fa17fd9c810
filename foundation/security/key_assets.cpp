#include "foundation/security/key_assets.h"

#include "engine/files/files.h"
#include "foundation/security/errors.h"

#include <cstdlib>
#include <optional>

namespace KorviPlugin::Security::KeyAssets {
namespace {

// The value of `field` in the asset text; nullopt when the text has no such line.
std::optional<std::string> find_field(std::string_view text, std::string_view field) {
    // Editors may save the asset with a UTF-8 byte-order mark before the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == '=') {
            return std::string(line.substr(field.size() + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path PathOf(std::string_view keyName) {
    return engine::files::streaming_assets_path() / "keys" / (std::string(keyName) + ".txt");
}

std::string Field(const KeyAssetKind& kind, std::string_view keyName, bool iv) {
    const std::string_view field = iv ? "iv" : "key";
    if (keyName == kind.default_name) {
        const char* value = std::getenv(iv ? kind.iv_variable : kind.key_variable);
        if (value && *value) return value;
    }
    const std::filesystem::path file = PathOf(keyName);
    std::optional<std::string> text = engine::files::try_read(file);
    if (!text) {
        throw MissingKeyAssetError("key asset \"" + std::string(keyName) + "\" not found (expected " + file.string() +
                                   ")");
    }
    std::optional<std::string> value = find_field(*text, field);
    if (!value) {
        throw MissingKeyAssetError("key asset \"" + std::string(keyName) + "\" (" + file.string() + ") has no \"" +
                                   std::string(field) + "\" line");
    }
    return std::move(*value);
}

}  // namespace KorviPlugin::Security::KeyAssets
