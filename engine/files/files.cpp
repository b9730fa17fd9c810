/*
 * Resolves the game's data and asset folders, and reads, replaces, lists and locks files. Folder
 * overrides sit in one mutex-guarded state; while an override is empty, its default is worked out
 * afresh on each call, so a path handed out earlier does not follow a later change. Reads share
 * one loop with an optional size cap and report an error number, which read turns into a
 * FileError. Writes fill a partial file, flush it and rename it over the target, one writer at a
 * time within the process.
 */
#include "engine/files/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>

namespace engine::files {
namespace {

constexpr const char* kAppFolder = "game";

struct State {
    std::mutex mutex;
    Path persistent;  // empty: default
    Path streaming;   // empty: default
    std::function<void(const Path&)> before_rename;
};

State& state() {
    // Built on first use, so the folders can be asked for even while other globals are being
    // initialised.
    static State s;
    return s;
}

// Serialises atomic writes: two writers of one file would share its partial file.
std::mutex& write_mutex() {
    static std::mutex m;
    return m;
}

// An unset variable and one set to nothing both give an empty path, so callers test one case.
Path env_path(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? Path(value) : Path();
}

Path default_persistent() {
    // A relative XDG_DATA_HOME such as "data" is passed over in favour of HOME, so the folder does
    // not depend on the working directory.
    if (Path xdg = env_path("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / kAppFolder;
    if (Path home = env_path("HOME"); !home.empty()) return home / ".local" / "share" / kAppFolder;
    return std::filesystem::temp_directory_path() / (std::string(kAppFolder) + "-data");
}

// Gives an empty path when the link cannot be read; callers then skip the places beside the
// executable.
Path executable_dir() {
    std::error_code ec;
    Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? Path() : exe.parent_path();
}

Path default_streaming() {
    if (Path env = env_path("GAME_ASSETS_DIR"); !env.empty()) return env;
    if (Path exe = executable_dir(); !exe.empty()) {
        // For an executable in /opt/game/bin this tries /opt/game/share/game/assets, then
        // /opt/game/bin/assets. The first existing folder wins.
        for (const Path& candidate : {exe / ".." / "share" / kAppFolder / "assets", exe / "assets"}) {
            std::error_code ec;
            if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
        }
    }
    return GAME_DEFAULT_ASSETS_DIR;
}

std::string describe_errno(int err) { return std::strerror(err); }

// Takes the error number as an argument because cleanup calls such as close and unlink may
// overwrite errno before the message is built.
[[noreturn]] void fail(const std::string& what, const Path& file, int err) {
    throw FileError(what + " " + file.string() + ": " + describe_errno(err));
}

// One write may take only part of the data, so the loop drops what was accepted and continues: if
// 4 of 10 bytes go out, the next call offers the remaining 6.
void write_all(int fd, std::string_view data, const Path& partial) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", partial, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Makes the rename itself durable. Some file systems refuse fsync on folders;
// the rename has happened by then, so that is not an error worth reporting.
void sync_folder(const Path& folder) {
    // An empty folder means the target was a bare file name, whose entry lives in the working
    // directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Path persistent_data_path() {
    // Held while the default is worked out too, so the default functions must not take this mutex
    // again: it is not recursive.
    std::lock_guard lock(state().mutex);
    return state().persistent.empty() ? default_persistent() : state().persistent;
}

Path streaming_assets_path() {
    std::lock_guard lock(state().mutex);
    return state().streaming.empty() ? default_streaming() : state().streaming;
}

Path generated_assets_path() {
    if (Path exe = executable_dir(); !exe.empty()) {
        std::error_code ec;
        if (const Path beside = (exe / ".." / "generated").lexically_normal();
            std::filesystem::is_directory(beside, ec))
            return beside;
    }
    // streaming_assets_path takes the state mutex itself, so this function must not hold it here.
    return streaming_assets_path() / "generated";
}

void set_persistent_data_path(const Path& folder) {
    std::lock_guard lock(state().mutex);
    state().persistent = folder;
}

void set_streaming_assets_path(const Path& folder) {
    std::lock_guard lock(state().mutex);
    state().streaming = folder;
}

void configure_from_args(int argc, const char* const* argv) {
    struct Option {
        std::string_view name;
        void (*apply)(const Path&);
    };
    const Option options[] = {{"--data-dir", set_persistent_data_path}, {"--assets-dir", set_streaming_assets_path}};
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        for (const Option& option : options) {
            if (arg == option.name) {
                if (i + 1 >= argc) throw std::invalid_argument(std::string(option.name) + " needs a folder");
                // Consumes the following argument as the value, whatever it looks like. `arg`
                // still views the option name, so the value is not matched as an option itself.
                option.apply(argv[++i]);
            } else if (arg.size() > option.name.size() && arg.starts_with(option.name) &&
                       arg[option.name.size()] == '=') {
                // The '=' test keeps a longer name such as "--data-directory" from matching
                // "--data-dir". An empty value, as in "--data-dir=", restores the default folder.
                option.apply(Path(arg.substr(option.name.size() + 1)));
            }
        }
    }
}

namespace {
// The whole file, or nullopt with `err` set (EFBIG when it is over `max_bytes`).
std::optional<std::string> read_file(const Path& file, int& err,
                                     std::size_t max_bytes = std::numeric_limits<std::size_t>::max()) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return std::nullopt;
    }
    // The size on disk is only a first refusal: the file may grow while it is read,
    // so the read itself stops past the cap too.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size >= 0 && static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        ::close(fd);
        err = EFBIG;
        return std::nullopt;
    }
    std::string data;
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return std::nullopt;
        }
        // data.size() never exceeds max_bytes, so the subtraction cannot wrap. With a cap of
        // 100000, a first read of 65536 leaves 34464: a next read of that size is accepted, one
        // byte more is refused.
        if (static_cast<std::size_t>(n) > max_bytes - data.size()) {
            ::close(fd);
            err = EFBIG;
            return std::nullopt;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}
}  // namespace

std::optional<std::string> try_read_capped(const Path& file, std::size_t max_bytes, bool* too_large) {
    int err = 0;
    std::optional<std::string> data = read_file(file, err, max_bytes);
    // False for a missing or unreadable file as well as on success, so only the size refusal sets
    // it.
    if (too_large) *too_large = !data && err == EFBIG;
    return data;
}

std::optional<std::string> try_read(const Path& file) {
    int err = 0;
    return read_file(file, err);
}

std::string read(const Path& file) {
    int err = 0;
    std::optional<std::string> data = read_file(file, err);
    if (!data) fail("cannot read", file, err);
    return std::move(*data);
}

void write_atomic(const Path& file, std::string_view data) {
    // Held until the folder is flushed, so it also covers the before-rename hook; a hook that
    // called write_atomic would deadlock.
    std::lock_guard write_lock(write_mutex());
    const Path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) fail("cannot create folder for", file, ec.value());
    }
    Path partial = file;
    // The suffix is appended to the full name, which keeps the partial file in the target's
    // folder: rename cannot cross file systems.
    partial += kPartialSuffix;

    // Truncation discards whatever an interrupted earlier write left under this name.
    int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot create", partial, errno);
    try {
        write_all(fd, data, partial);
        // The data must reach the disk before the rename; otherwise a crash could leave the new
        // name pointing at incomplete content.
        if (::fsync(fd) != 0) fail("cannot flush", partial, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(partial.c_str());
        throw;
    }
    // Closing can report a late write error, so it is checked before the old file is replaced. It
    // stands outside the try block so that the descriptor is not closed twice.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(partial.c_str());
        fail("cannot close", partial, err);
    }

    std::function<void(const Path&)> hook;
    {
        // Copies the hook under the lock and calls it after release, so the hook may itself use
        // the folder functions, which take the same mutex.
        std::lock_guard lock(state().mutex);
        hook = state().before_rename;
    }
    if (hook) hook(partial);

    if (::rename(partial.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(partial.c_str());
        fail("cannot replace", file, err);
    }
    sync_folder(folder);
}

bool file_exists(const Path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

bool folder_exists(const Path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

bool remove(const Path& file) {
    std::error_code ec;
    bool removed = std::filesystem::remove(file, ec);
    if (ec) fail("cannot delete", file, ec.value());
    return removed;
}

std::vector<Path> list_files(const Path& folder) {
    std::vector<Path> out;
    std::error_code ec;
    // When the folder cannot be opened the iterator equals the end, so the loop body does not run
    // and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code type_ec;
        if (!entry.is_regular_file(type_ec)) continue;
        if (entry.path().filename().string().ends_with(kPartialSuffix)) continue;
        out.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives callers the same order on each run.
    std::sort(out.begin(), out.end());
    return out;
}

void make_folder(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) fail("cannot create folder", folder, ec.value());
}

// Tries up to 100 names: for "save.json" and stamp "A", first "save.json.unreadable-A", then the
// same with "-1" through "-99". A failed rename ends the search at once, since only a taken name
// moves it on.
std::optional<Path> move_aside(const Path& file, std::string_view stamp, std::string* error) {
    const std::string base = file.string() + ".unreadable-" + std::string(stamp);
    for (int n = 0; n < 100; ++n) {
        const Path target = n == 0 ? Path(base) : Path(base + "-" + std::to_string(n));
        std::error_code ec;
        // Looks at the link itself, so a dangling symlink also counts as taken. The check matters
        // because rename would replace an existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        std::filesystem::rename(file, target, ec);
        if (!ec) return target;
        if (error) *error = ec.message();
        return std::nullopt;
    }
    if (error) *error = "every spare name is taken";
    return std::nullopt;
}

FolderLock::FolderLock(const Path& folder) : file_(folder / kLockFileName) {
    make_folder(folder);
    // The folder must exist by now. Close-on-exec keeps a program started by the game from
    // inheriting the descriptor and holding the lock after the game ends.
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fail("cannot create the lock file", file_, errno);
    // Non-blocking, so a second process gets an error at once instead of waiting for the first to
    // quit.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd_);
        fd_ = -1;
        if (err == EWOULDBLOCK)
            throw FileError("another game process is using the data folder " + folder.string() +
                            "; close it first, or give this one another folder with --data-dir");
        fail("cannot lock", file_, err);
    }
}

FolderLock::~FolderLock() {
    // The lock file itself stays on disk; its presence alone does not mean that the folder is in
    // use.
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

namespace testing {
void set_before_rename_hook(std::function<void(const Path& partial)> hook) {
    std::lock_guard lock(state().mutex);
    state().before_rename = std::move(hook);
}
}  // namespace testing

}  // namespace engine::files
