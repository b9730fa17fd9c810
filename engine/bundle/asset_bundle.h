#pragma once
// Asset bundles: a zip archive holding asset files plus the manifest "bundle.json"
//   {"assets": [{"name": "UIPrefabText", "type": "text", "file": "UIPrefabText.json"}],
//    "scenes": [{"path": "Scenes/MenuScene.scene.json", "file": "MenuScene.scene.json"}]}
// Bundles arrive from outside the game (downloaded overrides), so opening one is
// defensive: sizes, counts and the manifest's size and depth are bounded, and any
// damage raises BundleError.
#include <cstddef>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One asset taken out of a bundle: its raw file bytes and declared type; the
// resource layer turns the bytes into an object of that type.
struct BundleAsset {
    std::string name;
    std::string type;
    std::string bytes;
};

class BundleOpenRequest;

// What an opened bundle may hold at most: the archive's own size, the unpacked
// size of one entry and of all entries together, and the number of entries.
struct BundleLimits {
    std::size_t archive_bytes = 256u << 20;
    std::size_t entry_bytes = 64u << 20;
    std::size_t entries = 4096;
};

class AssetBundle {
public:
    static constexpr std::size_t kMaxArchiveBytes = BundleLimits{}.archive_bytes;
    static constexpr std::size_t kMaxEntryBytes = BundleLimits{}.entry_bytes;
    static constexpr std::size_t kMaxEntries = BundleLimits{}.entries;
    // The manifest lists at most `entries` short entries: 1 MiB is ample.
    static constexpr std::size_t kMaxManifestBytes = 1u << 20;
    // Far above a manifest's three levels, far below what costs real memory.
    static constexpr int kMaxManifestDepth = 64;
    static constexpr const char* kManifestName = "bundle.json";

    // Opens a bundle from the archive's bytes. Throws BundleError naming what is
    // wrong, or the limit exceeded.
    static AssetBundle open(std::string_view bytes, const BundleLimits& limits = {});

    // Opens on a worker thread; poll the request from the main thread.
    static std::shared_ptr<BundleOpenRequest> open_async(std::string bytes);

    // The asset of that name; `type` empty matches any type. nullopt when absent
    // or of another type, or after unload().
    std::optional<BundleAsset> load_asset(std::string_view name, std::string_view type = {}) const;
    std::vector<std::string> asset_names() const;
    // Paths of the scenes the bundle holds, as the manifest names them.
    std::vector<std::string> scene_paths() const;
    // The scene file's text, by its manifest path.
    std::optional<std::string> scene_text(std::string_view path) const;

    // Drops the bundle's contents; assets already taken out stay valid.
    void unload();
    bool loaded() const { return loaded_; }

private:
    struct Asset {
        std::string type;
        std::string bytes;
    };
    std::map<std::string, Asset, std::less<>> assets_;
    std::map<std::string, std::string, std::less<>> scenes_;
    bool loaded_ = true;
};

// A bundle being opened on a worker thread.
class BundleOpenRequest {
public:
    explicit BundleOpenRequest(std::string bytes);
    bool done() const;
    // The bundle, or null when the archive was damaged (the reason is in error()).
    // Blocks until the worker is done.
    std::shared_ptr<AssetBundle> bundle();
    const std::string& error();

private:
    void finish();
    std::future<AssetBundle> future_;
    bool finished_ = false;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

// Builds bundles (used by the packer tool and by tests).
class BundleWriter {
public:
    void add_asset(std::string name, std::string type, std::string bytes);
    void add_scene(std::string path, std::string text);
    // The finished archive's bytes. Throws BundleError when libzip fails.
    std::string finish() const;

private:
    struct File {
        std::string archive_name;
        std::string bytes;
    };
    std::vector<std::pair<std::string, std::string>> asset_meta_;  // name, type
    std::vector<std::string> scene_paths_;
    std::vector<File> files_;
};

}  // namespace engine
