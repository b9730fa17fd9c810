#include "foundation/security/key_assets.h"

#include "engine/files/files.h"
#include "foundation/security/errors.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <mutex>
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

// The text of an asset file, read once per version of the file: a call whose file has
// the same identity, size and modification time as at the last read takes the text
// kept then, so that each decrypt does not open and parse the asset again while a
// replaced asset is still seen on the next call.
std::optional<std::string> asset_text(const std::filesystem::path& file) {
    struct Version {
        dev_t device;
        ino_t inode;
        off_t size;
        std::int64_t seconds;
        long nanoseconds;
        bool operator==(const Version&) const = default;
    };
    struct Kept {
        Version version;
        std::string text;
    };
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;

    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    const Version version{info.st_dev, info.st_ino, info.st_size, static_cast<std::int64_t>(info.st_mtim.tv_sec),
                          info.st_mtim.tv_nsec};
    std::lock_guard lock(mutex);
    const auto found = kept.find(file.string());
    if (found != kept.end() && found->second.version == version) return found->second.text;
    std::optional<std::string> text = engine::files::try_read(file);
    if (!text) {
        kept.erase(file.string());
        return std::nullopt;
    }
    kept[file.string()] = Kept{version, *text};
    return text;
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
    std::optional<std::string> text = asset_text(file);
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
