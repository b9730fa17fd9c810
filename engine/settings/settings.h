#pragma once
// The engine's key-value stored settings: string values by name, kept as one
// JSON object file ("settings.json") in the persistent data folder.
//
// The file is read on first use and written by save(), atomically, so a crash
// never leaves a half-written file: the previous save stays readable. The World
// saves the game's store when the application pauses, loses the focus or quits;
// changes made after that are lost when the process ends. A file that cannot be
// read is moved aside ("settings.json.unreadable-<time>") and the store starts
// empty.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    std::optional<std::string> get(std::string_view key);
    std::string get_string(std::string_view key, std::string_view fallback = {});
    void set_string(std::string_view key, std::string_view value);
    bool has_key(std::string_view key);
    void delete_key(std::string_view key);
    void delete_all();
    // Writes the file when something changed since the last load or save.
    // False (and an error logged) when it cannot be written.
    bool save();

    const std::filesystem::path& file() const { return file_; }

private:
    void ensure_loaded();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool keep_file_ = false;  // an unreadable file that could not be moved aside
};

// The game's store, in the current persistent data folder. When that folder
// changes, the next call opens the store there (unsaved changes are dropped).
namespace settings {
inline constexpr std::string_view kFileName = "settings.json";

SettingsStore& store();
std::string get_string(std::string_view key, std::string_view fallback = {});
void set_string(std::string_view key, std::string_view value);
bool has_key(std::string_view key);
void delete_key(std::string_view key);
void delete_all();
bool save();
}  // namespace settings

}  // namespace engine
