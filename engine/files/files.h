#pragma once
// The engine's file service: the two well-known folders and the file operations
// the game performs in them.
//
// - Persistent data folder: per-user, writable (save file, settings, downloaded
//   overrides, backend client files). Default $XDG_DATA_HOME/game, else
//   ~/.local/share/game; the executable's --data-dir DIR replaces it.
// - Streaming-assets folder: read-only content shipped with the game. Default
//   $GAME_ASSETS_DIR, else the installed share/game/assets or assets/ beside the
//   executable, else the repository's assets/ folder; --assets-dir DIR replaces it.
// - Generated-assets folder: content the build makes (placeholder sounds, UI
//   atlases, the wrapped configuration and default save). A build folder keeps it
//   in <build>/generated beside <build>/bin; an installed game inside its assets
//   folder as assets/generated. Never inside the source tree.
//
// Writes are atomic: the data goes to "<name>.partial" in the same folder, is
// flushed to disk, then renamed over the target and the folder entry flushed, so
// a crash leaves either the old or the new content, never a mix.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace files {

using Path = std::filesystem::path;

Path persistent_data_path();
Path streaming_assets_path();
// <executable folder>/../generated when that folder exists, else
// <streaming assets>/generated.
Path generated_assets_path();
// Replace the folders (an empty path restores the default). Thread-safe.
void set_persistent_data_path(const Path& folder);
void set_streaming_assets_path(const Path& folder);

// Applies "--data-dir DIR" and "--assets-dir DIR" (or "--data-dir=DIR") from the
// command line; other arguments are left to the caller. Throws std::invalid_argument
// when an option lacks its value.
void configure_from_args(int argc, const char* const* argv);

// Whole file contents. read throws FileError (naming the path) when the file is
// missing or unreadable; try_read answers nullopt instead.
std::string read(const Path& file);
std::optional<std::string> try_read(const Path& file);

// Replaces the file's contents atomically, creating missing parent folders.
// Throws FileError when the data cannot be written; the old content then stays.
void write_atomic(const Path& file, std::string_view data);

bool file_exists(const Path& file);
bool folder_exists(const Path& folder);
// Deletes a file; false when there was none. Throws FileError when it cannot.
bool remove(const Path& file);
// The regular files of a folder as full paths sorted by name, without the
// leftovers of interrupted writes; empty when the folder does not exist.
std::vector<Path> list_files(const Path& folder);
// Creates the folder and its missing parents. Throws FileError when it cannot.
void make_folder(const Path& folder);

// Moves an unusable file out of the way, keeping its bytes for the player or a
// maintainer: "<file>.unreadable-<stamp>" (then "-1", "-2", ... when taken). The
// new path, or nullopt (with the reason in `error`) when it cannot be moved.
std::optional<Path> move_aside(const Path& file, std::string_view stamp, std::string* error = nullptr);

// Reads at most `max_bytes`: nullopt when the file is missing, unreadable or
// larger (`too_large` says which of these). For files that come from outside the
// game, so that a huge (or sparse) file is refused instead of filling memory.
std::optional<std::string> try_read_capped(const Path& file, std::size_t max_bytes, bool* too_large = nullptr);

// An exclusive lock on a folder ("<folder>/game.lock", an advisory flock), held
// for the object's lifetime and released by the system when the process ends,
// however it ends. One game process per persistent data folder: two would write
// the same files.
class FolderLock {
public:
    // Takes the lock, creating the folder when missing. Throws FileError, saying
    // so plainly, when another process holds it or the lock file cannot be made.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const Path& file() const { return file_; }

private:
    Path file_;
    int fd_ = -1;
};

inline constexpr std::string_view kLockFileName = "game.lock";

// Suffix of the temporary file of an atomic write.
inline constexpr std::string_view kPartialSuffix = ".partial";

namespace testing {
// Called by write_atomic after the temporary file is complete and flushed, right
// before the rename; a test kills the process here to simulate a crash. An empty
// function removes the hook.
void set_before_rename_hook(std::function<void(const Path& partial)> hook);
}  // namespace testing

}  // namespace files
}  // namespace engine
