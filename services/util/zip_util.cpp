/*
 * Packs files and folders into an archive and unpacks an archive below one folder. Packing first
 * collects paths in two lists, each path with the prefix to cut from its entry name, then adds
 * them to an archive that libzip writes in zip_close. Unpacking makes two passes over the entries:
 * the first checks names and targets, the second creates folders and writes files, checking the
 * targets again. Owning pointers close or abandon the libzip handles on early returns.
 */
#include "services/util/zip_util.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/files/files.h"

namespace fs = std::filesystem;

namespace {

// The text up to and including its last "/"; empty when it has none.
std::string up_to_last_slash(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path with its prefix cut from the front only (a folder name that recurs
// deeper in the path stays).
std::string cut_prefix(const std::string& path, const std::string& prefix) {
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// A failed zip_open leaves only an error code and no archive to ask for a message. The text is
// copied before zip_error_fini, because it may belong to the error object.
std::string libzip_error(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Closes an archive that was only read, or abandons one being written.
struct Discard {
    // zip_discard drops pending changes without writing them, so an early return from packing does
    // not produce a half-filled archive.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, Discard>;

struct Discard_file {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Compares whole path components, not characters: "/out/ab" is not inside "/out/a", while the root
// itself counts as inside. Both paths must already be resolved, since ".." and links are not
// interpreted here.
bool inside(const fs::path& root, const fs::path& path) {
    auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return r == root.end();
}

// Why an entry may not be unpacked into `root` (a canonical folder); empty when it may.
std::string refusal(zip_t* archive, zip_uint64_t index, const std::string& name, const fs::path& root) {
    if (name.empty()) return "empty name";
    if (name.front() == '/') return "absolute path";
    if (name.find('\\') != std::string::npos) return "backslash in name";
    // Looks at each part between slashes, so "a/../b" is refused while "a..b" passes. When no
    // slash is left, end is the name's size and the next start lies beyond it, which ends the
    // loop.
    for (std::size_t start = 0; start <= name.size();) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return "\"..\" in path";
        start = end + 1;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes; for other
    // systems those bits are not a mode, hence the test of opsys first.
    if (zip_file_get_external_attributes(archive, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX &&
        ((attributes >> 16) & S_IFMT) == S_IFLNK) {
        return "symbolic link";
    }
    // An existing link inside the folder could still lead out of it.
    if (!inside(root, fs::weakly_canonical(root / name))) return "target outside the unpack folder";
    return {};
}

}  // namespace

// Appends to files_ and paths_, pairing each path with the current root_, so root_ must be set
// before the walk starts. Entries that are neither folders nor regular files are skipped, and a
// folder holding nothing else counts as empty.
void ZipUtil::GetAllDirectories(const std::string& rootPath) {
    std::vector<fs::path> folders;
    std::vector<fs::path> regular;
    for (const fs::directory_entry& entry : fs::directory_iterator(rootPath)) {
        if (entry.is_directory()) folders.push_back(entry.path());
        else if (entry.is_regular_file()) regular.push_back(entry.path());
    }
    // The directory iterator gives no fixed order; sorting makes the entry order repeatable.
    std::sort(folders.begin(), folders.end());
    std::sort(regular.begin(), regular.end());
    for (const fs::path& folder : folders) GetAllDirectories(folder.generic_string());
    for (const fs::path& file : regular) files_.emplace_back(file.generic_string(), root_);
    if (folders.empty() && regular.empty()) paths_.emplace_back(rootPath, root_);
}

ZipUtil::Error ZipUtil::PackZip(const std::vector<std::string>& filesOrDirectoriesPaths, const std::string& strZipPath,
                                int intZipLevel, const std::string& strPassword) {
    // A local object holds the lists of this run, so separate calls share no state.
    ZipUtil run;
    try {
        for (const std::string& path : filesOrDirectoriesPaths) {
            if (fs::is_regular_file(path)) {
                run.files_.emplace_back(path, up_to_last_slash(path));
            } else if (fs::is_directory(path)) {
                // Set anew for every input folder, before its walk: "/data/res" gives the prefix
                // "/data/", so "/data/res/a.txt" becomes the entry "res/a.txt".
                run.root_ = up_to_last_slash(path);
                run.GetAllDirectories(path);
            } else {
                return "File not found! " + path;
            }
        }
    } catch (const fs::filesystem_error& e) {
        return std::string(e.what());
    }

    if (run.files_.empty() && run.paths_.empty()) {
        // libzip removes an archive without entries instead of writing it; an
        // empty archive is its end record alone.
        static constexpr std::array<char, 22> kEmptyArchive{'P', 'K', 5, 6};
        try {
            // The size is passed explicitly because the array contains zero bytes, at which a view
            // built from the pointer alone would end.
            engine::files::write_atomic(strZipPath, std::string_view(kEmptyArchive.data(), kEmptyArchive.size()));
        } catch (const engine::FileError& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    }

    int code = 0;
    // ZIP_TRUNCATE makes libzip ignore the contents of an existing archive, so the new one holds
    // only the entries added below.
    Archive archive(zip_open(strZipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return "cannot create " + strZipPath + ": " + libzip_error(code);
    const std::time_t now = std::time(nullptr);
    const zip_int32_t method = intZipLevel <= 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // Levels outside the range are clamped: 12 deflates at 9, and a negative level stores, just as
    // 0 does.
    const zip_uint32_t level = static_cast<zip_uint32_t>(std::clamp(intZipLevel, 0, 9));

    for (const auto& [path, prefix] : run.files_) {
        std::string bytes;
        try {
            bytes = engine::files::read(path);
        } catch (const engine::FileError& e) {
            return std::string(e.what());
        }
        // The last argument of zip_source_buffer lets libzip release the copy with free, so it
        // must come from malloc. It has to outlive this loop pass, because the data is read only
        // in zip_close. An empty file asks for one byte, since malloc(0) may return null and would
        // look like a lack of memory.
        void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
        if (!copy) return "out of memory packing " + path;
        std::memcpy(copy, bytes.data(), bytes.size());
        zip_source_t* source = zip_source_buffer(archive.get(), copy, bytes.size(), 1);
        if (!source) {
            // Without a source nobody else owns the copy, so it is released here.
            std::free(copy);
            return path + ": " + zip_strerror(archive.get());
        }
        const std::string name = cut_prefix(path, prefix);
        // With the overwrite flag a later input replaces an earlier one of the same entry name:
        // "/a/x.txt" and "/b/x.txt" both become "x.txt", and the second stays.
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; the error returns
            // after this point must not free it.
            zip_source_free(source);
            return name + ": " + zip_strerror(archive.get());
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), entry, method, method == ZIP_CM_STORE ? 0 : level) < 0 ||
            zip_file_set_mtime(archive.get(), entry, now, 0) < 0 ||
            (!strPassword.empty() &&
             zip_file_set_encryption(archive.get(), entry, ZIP_EM_AES_256, strPassword.c_str()) < 0)) {
            return name + ": " + zip_strerror(archive.get());
        }
    }
    for (const auto& [path, prefix] : run.paths_) {
        const std::string name = cut_prefix(path, prefix) + "/";
        if (zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
            return name + ": " + zip_strerror(archive.get());
    }
    // Compression, encryption and writing happen here, so late errors surface at this call. After
    // a failure the handle is still open and its owner discards it; after success it is gone and
    // must be released from the owner.
    if (zip_close(archive.get()) < 0) return strZipPath + ": " + zip_strerror(archive.get());
    (void)archive.release();  // closed
    return std::nullopt;
}

ZipUtil::Error ZipUtil::UnpackZip(const std::string& zipfilename, const std::string& UnZipDir,
                                  const std::string& password,
                                  const std::function<void(const std::string&)>& onUnZipFile,
                                  const std::function<void()>& unZipFinish) {
    if (!fs::is_regular_file(zipfilename)) return "Zip file not found! " + zipfilename;
    int code = 0;
    Archive archive(zip_open(zipfilename.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw ZipError("cannot open " + zipfilename + ": " + libzip_error(code));
    // Set before any entry is opened, because zip_fopen_index uses this default password for
    // encrypted entries.
    if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());

    try {
        fs::create_directories(UnZipDir);
        // canonical needs an existing folder, hence the creation first. Resolving links in the
        // root lets it be compared with the resolved targets.
        const fs::path root = fs::canonical(UnZipDir);
        const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        std::vector<std::string> names;
        // Every entry is checked before the first is written.
        for (zip_int64_t i = 0; i < count; ++i) {
            const auto index = static_cast<zip_uint64_t>(i);
            // The raw flag returns the stored bytes without guessing or converting their encoding.
            // The text belongs to the archive, so it is copied.
            const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
            if (!raw) return zip_strerror(archive.get());
            std::string name = raw;
            if (std::string why = refusal(archive.get(), index, name, root); !why.empty())
                return "Refused zip entry \"" + name + "\": " + why;
            names.push_back(std::move(name));
        }

        std::set<std::string> created;
        std::array<char, 2048> block{};
        for (zip_int64_t i = 0; i < count; ++i) {
            const std::string& name = names[static_cast<std::size_t>(i)];
            // "res/sub/a.txt" splits into "res/sub" and "a.txt"; the folder entry "res/sub/"
            // leaves an empty file part; "a.txt" has an empty folder part and goes directly into
            // the root.
            const std::size_t slash = name.rfind('/');
            const std::string folderPart = slash == std::string::npos ? std::string() : name.substr(0, slash);
            const std::string filePart = slash == std::string::npos ? name : name.substr(slash + 1);
            const fs::path folder = root / folderPart;
            if (created.insert(folderPart).second) {
                // The first pass saw the disk before anything was written; folders may have
                // changed since, for example through the onUnZipFile callback.
                if (!inside(root, fs::weakly_canonical(folder)))
                    return "Refused zip entry \"" + name + "\": target outside the unpack folder";
                fs::create_directories(folder);
            }
            if (filePart.empty()) continue;
            if (onUnZipFile) onUnZipFile(filePart);

            const fs::path target = folder / filePart;
            if (!inside(root, fs::weakly_canonical(target)))
                return "Refused zip entry \"" + name + "\": target outside the unpack folder";
            std::unique_ptr<zip_file_t, Discard_file> entry(
                zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
            if (!entry) return name + ": " + zip_strerror(archive.get());
            // symlink_status looks at a link itself, not at what it points to. Removing an
            // existing file or link makes the stream create a new file instead of writing through
            // the link. A non-empty folder in that place makes remove throw, which is returned as
            // text below.
            if (fs::exists(fs::symlink_status(target))) fs::remove(target);
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            if (!out) return "cannot create " + target.string();
            for (;;) {
                const zip_int64_t got = zip_fread(entry.get(), block.data(), block.size());
                // A read error can come after earlier blocks were written; the return leaves the
                // files unpacked so far in place.
                if (got < 0) return name + ": " + zip_file_strerror(entry.get());
                if (got == 0) break;
                out.write(block.data(), static_cast<std::streamsize>(got));
                if (!out) return "cannot write " + target.string();
            }
            // Closing flushes the buffered data, so a write error may show only in the test after
            // it.
            out.close();
            if (!out) return "cannot write " + target.string();
        }
    } catch (const fs::filesystem_error& e) {
        return std::string(e.what());
    }
    // The archive is closed before the callback, so the callback can delete or replace the zip
    // file.
    archive.reset();
    if (unZipFinish) unZipFinish();
    return std::nullopt;
}
