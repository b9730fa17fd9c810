#include "engine/bundle/asset_bundle.h"

#include <zip.h>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct ZipArchive {
    zip_t* zip = nullptr;
    ~ZipArchive() {
        if (zip) zip_discard(zip);
    }
};

std::string zip_message(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Reads one archive entry by name, bounded by the entry limit and the remaining budget.
std::string read_entry(zip_t* zip, const std::string& name, std::size_t entry_limit, std::size_t& budget) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw BundleError("bundle: missing entry '" + name + "'");
    if (st.size > entry_limit || st.size > budget)
        throw BundleError("bundle: entry '" + name + "' is too large (" + std::to_string(st.size) + " bytes)");
    budget -= static_cast<std::size_t>(st.size);
    zip_file_t* file = zip_fopen(zip, name.c_str(), 0);
    if (!file) throw BundleError("bundle: cannot open entry '" + name + "': " + zip_strerror(zip));
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    // One more read must hit the end: a damaged entry can claim a smaller size.
    char extra;
    zip_int64_t tail = zip_fread(file, &extra, 1);
    zip_fclose(file);
    if (got != static_cast<zip_int64_t>(bytes.size()) || tail != 0)
        throw BundleError("bundle: entry '" + name + "' is damaged");
    return bytes;
}

const std::string& string_member(const Json& obj, const char* key, const char* where) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        throw BundleError(std::string("bundle: manifest ") + where + " needs a non-empty string \"" + key + "\"");
    return it->get_ref<const std::string&>();
}

}  // namespace

AssetBundle AssetBundle::open(std::string_view bytes, const BundleLimits& limits) {
    if (bytes.size() > limits.archive_bytes) throw BundleError("bundle: archive is too large");
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) throw BundleError("bundle: " + zip_message(error));
    ZipArchive archive;
    archive.zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive.zip) {
        zip_source_free(source);
        throw BundleError("bundle: not a valid archive: " + zip_message(error));
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(archive.zip, 0) > static_cast<zip_int64_t>(limits.entries))
        throw BundleError("bundle: too many entries");

    // The unpacked total is bounded too: a small archive can hold large entries.
    std::size_t budget = limits.archive_bytes;
    const std::string manifest_text = read_entry(archive.zip, kManifestName,
                                                 std::min(limits.entry_bytes, kMaxManifestBytes), budget);
    Json manifest;
    try {
        // A manifest is three levels deep; a deeper one is not a manifest, and
        // parsing it would cost memory and time out of all proportion.
        manifest = Json::parse(manifest_text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxManifestDepth)
                throw BundleError("bundle: manifest is nested deeper than " + std::to_string(kMaxManifestDepth) +
                                  " levels");
            return true;
        });
    } catch (const Json::exception& e) {
        throw BundleError(std::string("bundle: manifest is not valid JSON: ") + e.what());
    }
    if (!manifest.is_object()) throw BundleError("bundle: manifest is not an object");

    AssetBundle bundle;
    auto list = [&](const char* key) -> const Json* {
        auto it = manifest.find(key);
        if (it == manifest.end()) return nullptr;
        if (!it->is_array()) throw BundleError(std::string("bundle: manifest \"") + key + "\" is not an array");
        return &*it;
    };
    if (const Json* assets = list("assets")) {
        for (const Json& entry : *assets) {
            if (!entry.is_object()) throw BundleError("bundle: manifest asset is not an object");
            const std::string& name = string_member(entry, "name", "asset");
            const std::string& type = string_member(entry, "type", "asset");
            const std::string& file = string_member(entry, "file", "asset");
            if (bundle.assets_.count(name)) throw BundleError("bundle: duplicate asset '" + name + "'");
            bundle.assets_.emplace(name, Asset{type, read_entry(archive.zip, file, limits.entry_bytes, budget)});
        }
    }
    if (const Json* scenes = list("scenes")) {
        for (const Json& entry : *scenes) {
            if (!entry.is_object()) throw BundleError("bundle: manifest scene is not an object");
            const std::string& path = string_member(entry, "path", "scene");
            const std::string& file = string_member(entry, "file", "scene");
            if (bundle.scenes_.count(path)) throw BundleError("bundle: duplicate scene '" + path + "'");
            bundle.scenes_.emplace(path, read_entry(archive.zip, file, limits.entry_bytes, budget));
        }
    }
    return bundle;
}

BundleOpenRequest::BundleOpenRequest(std::string bytes)
    : future_(std::async(std::launch::async, [b = std::move(bytes)] { return AssetBundle::open(b); })) {}

bool BundleOpenRequest::done() const {
    return finished_ || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BundleOpenRequest::finish() {
    if (finished_) return;
    finished_ = true;
    try {
        bundle_ = std::make_shared<AssetBundle>(future_.get());
    } catch (const BundleError& e) {
        error_ = e.what();
    }
}

std::shared_ptr<AssetBundle> BundleOpenRequest::bundle() {
    finish();
    return bundle_;
}

const std::string& BundleOpenRequest::error() {
    finish();
    return error_;
}

std::shared_ptr<BundleOpenRequest> AssetBundle::open_async(std::string bytes) {
    return std::make_shared<BundleOpenRequest>(std::move(bytes));
}

std::optional<BundleAsset> AssetBundle::load_asset(std::string_view name, std::string_view type) const {
    auto it = assets_.find(name);
    if (it == assets_.end() || (!type.empty() && it->second.type != type)) return std::nullopt;
    return BundleAsset{it->first, it->second.type, it->second.bytes};
}

std::vector<std::string> AssetBundle::asset_names() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : assets_) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundle::scene_paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, text] : scenes_) paths.push_back(path);
    return paths;
}

std::optional<std::string> AssetBundle::scene_text(std::string_view path) const {
    auto it = scenes_.find(path);
    if (it == scenes_.end()) return std::nullopt;
    return it->second;
}

void AssetBundle::unload() {
    assets_.clear();
    scenes_.clear();
    loaded_ = false;
}

void BundleWriter::add_asset(std::string name, std::string type, std::string bytes) {
    std::string archive_name = "assets/" + std::to_string(asset_meta_.size());
    asset_meta_.emplace_back(std::move(name), std::move(type));
    files_.push_back({std::move(archive_name), std::move(bytes)});
}

void BundleWriter::add_scene(std::string path, std::string text) {
    scene_paths_.push_back(std::move(path));
    files_.push_back({"scenes/" + std::to_string(scene_paths_.size() - 1), std::move(text)});
}

std::string BundleWriter::finish() const {
    Json manifest = Json::object();
    manifest["assets"] = Json::array();
    manifest["scenes"] = Json::array();
    for (std::size_t i = 0; i < asset_meta_.size(); ++i)
        manifest["assets"].push_back(
            {{"name", asset_meta_[i].first}, {"type", asset_meta_[i].second}, {"file", "assets/" + std::to_string(i)}});
    for (std::size_t i = 0; i < scene_paths_.size(); ++i)
        manifest["scenes"].push_back({{"path", scene_paths_[i]}, {"file", "scenes/" + std::to_string(i)}});
    const std::string manifest_text = manifest.dump(2);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!out) throw BundleError("bundle: " + zip_message(error));
    zip_source_keep(out);
    zip_t* zip = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(out);
        throw BundleError("bundle: " + zip_message(error));
    }
    auto add = [&](const std::string& name, const std::string& bytes) {
        zip_source_t* src = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!src || zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
            if (src) zip_source_free(src);
            std::string msg = zip_strerror(zip);
            zip_discard(zip);
            zip_source_free(out);
            throw BundleError("bundle: cannot add '" + name + "': " + msg);
        }
    };
    add(AssetBundle::kManifestName, manifest_text);
    for (const File& f : files_) add(f.archive_name, f.bytes);
    if (zip_close(zip) != 0) {
        std::string msg = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(out);
        throw BundleError("bundle: cannot write archive: " + msg);
    }

    std::string bytes;
    zip_stat_t st;
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        bytes.resize(static_cast<std::size_t>(st.size));
        zip_int64_t got = zip_source_read(out, bytes.data(), bytes.size());
        zip_source_close(out);
        if (got != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
    }
    zip_source_free(out);
    if (bytes.empty()) throw BundleError("bundle: cannot read back the written archive");
    return bytes;
}

}  // namespace engine
