/*
 * Keeps text settings by key in memory and writes them to one JSON file on save(). The first
 * access loads the file; from then on reads and changes work on values_, and dirty_ tells save()
 * whether there is anything to write. Access to the values is guarded by mutex_. The free
 * functions at the end forward to one shared store that follows the persistent data path.
 */
#include "engine/settings/settings.h"

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/system/clock.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

// The caller must hold mutex_. loaded_ is set before the attempt, so a failed load is neither
// repeated nor logged again.
void SettingsStore::ensure_loaded() {
    if (loaded_) return;
    loaded_ = true;
    std::optional<std::string> text = files::try_read(file_);
    std::string problem;
    if (!text) {
        std::error_code ec;
        // try_read() gives no text for a missing file as well as for an unreadable one, and this
        // tells them apart. Links are not followed, so a link to a missing target counts as
        // existing and is handled as unreadable.
        const auto status = std::filesystem::symlink_status(file_, ec);
        if (!std::filesystem::exists(status)) return;  // first run: no settings yet
        if (std::filesystem::is_directory(status)) {
            // Not a file someone's settings could be in: saves fail while it is there.
            log::error("[Settings] the settings file " + file_.string() + " is a folder");
            return;
        }
        problem = "it cannot be read";
    } else {
        try {
            nlohmann::json doc = nlohmann::json::parse(*text);
            if (!doc.is_object()) throw std::runtime_error("not a JSON object");
            for (auto& [key, value] : doc.items()) {
                if (value.is_string()) {
                    values_.emplace(key, value.get<std::string>());
                } else {
                    log::warning("[Settings] ignored non-text value of \"" + key + "\" in " + file_.string());
                }
            }
            return;
        } catch (const std::exception& e) {
            // Drops entries that were taken over before the failure.
            values_.clear();
            problem = e.what();
        }
    }
    // Starting empty beats refusing to start, but the file keeps what the player
    // had: it is moved aside, and while it cannot be, it is never overwritten.
    log::error("[Settings] unreadable settings file " + file_.string() + ": " + problem);
    std::string error;
    if (const auto aside = files::move_aside(file_, file_stamp(wall_clock().local_time()), &error)) {
        log::error("[Settings] Unreadable settings moved to " + aside->string());
    } else {
        // Nothing clears this again, so for the life of this store changes live in memory only and
        // save() reports failure once there is something to write.
        keep_file_ = true;
        log::error("[Settings] The unreadable settings file cannot be moved aside (" + error +
                   "); it is left untouched and nothing is saved over it");
    }
}

std::optional<std::string> SettingsStore::get(std::string_view key) {
    std::lock_guard lock(mutex_);
    ensure_loaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) {
    std::optional<std::string> value = get(key);
    return value ? std::move(*value) : std::string(fallback);
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    ensure_loaded();
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (it->second == value) {
        // Storing an equal value leaves dirty_ alone, which spares the next save() a write.
        return;
    } else {
        it->second = value;
    }
    dirty_ = true;
}

bool SettingsStore::has_key(std::string_view key) {
    std::lock_guard lock(mutex_);
    ensure_loaded();
    return values_.find(key) != values_.end();
}

void SettingsStore::delete_key(std::string_view key) {
    std::lock_guard lock(mutex_);
    ensure_loaded();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::delete_all() {
    std::lock_guard lock(mutex_);
    ensure_loaded();
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool SettingsStore::save() {
    std::lock_guard lock(mutex_);
    // Returns before any file access. No load is needed here, because dirty_ can only be set by
    // methods that have loaded first.
    if (!dirty_) return true;
    if (keep_file_) {
        log::error("[Settings] cannot save: the unreadable " + file_.string() + " is kept");
        return false;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    try {
        // Texts that are not valid UTF-8 are stored with replacement characters
        // rather than failing the whole save.
        files::write_atomic(file_, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const FileError& e) {
        log::error(std::string("[Settings] cannot save: ") + e.what());
        return false;
    }
    // Reached only after a successful write, so a failed save is tried again by the next call.
    dirty_ = false;
    return true;
}

namespace settings {
namespace {
std::mutex& store_mutex() {
    static std::mutex m;
    return m;
}
}  // namespace

SettingsStore& store() {
    static std::unique_ptr<SettingsStore> current;
    const std::filesystem::path file = files::persistent_data_path() / kFileName;
    std::lock_guard lock(store_mutex());
    // A changed data path replaces the store and frees the old one, so callers should fetch the
    // reference for each use, as the functions below do, and not hold on to it.
    if (!current || current->file() != file) current = std::make_unique<SettingsStore>(file);
    return *current;
}

std::string get_string(std::string_view key, std::string_view fallback) { return store().get_string(key, fallback); }
void set_string(std::string_view key, std::string_view value) { store().set_string(key, value); }
bool has_key(std::string_view key) { return store().has_key(key); }
void delete_key(std::string_view key) { store().delete_key(key); }
void delete_all() { store().delete_all(); }
bool save() { return store().save(); }
}  // namespace settings

}  // namespace engine
