#pragma once
// Packing files and folders into a zip archive and unpacking one, over libzip.
// Entry names are UTF-8 with "/" separators. Both operations return their
// error message instead of throwing it, and nothing on success.
//
// Unpacking treats the archive as outside input: an entry whose name holds
// "..", a backslash, or begins with "/", a symbolic-link entry, and any entry
// whose target would fall outside the unpack folder is refused with an error
// naming it, before anything is written.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// An archive that exists but cannot be opened (not a zip, damaged).
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipUtil {
public:
    using Error = std::optional<std::string>;

    // Packs the files and folders into a new archive at strZipPath (replacing
    // it). A file's entry is its name; a folder's entries are relative to the
    // folder's parent ("/data/res" gives "res/a.txt", and "res/sub/" for an empty
    // subfolder). intZipLevel 0 stores, 1-9 deflates at that level; a non-empty
    // password encrypts every entry (AES-256). A missing input path fails with
    // "File not found!" before anything is written; a file that cannot be read
    // fails the run and leaves no archive behind.
    static Error PackZip(const std::vector<std::string>& filesOrDirectoriesPaths, const std::string& strZipPath,
                         int intZipLevel, const std::string& strPassword);

    // Unpacks every entry into UnZipDir (created when missing), creating the
    // entries' folders; onUnZipFile gets each file's name part before it is
    // written, unZipFinish is called at the end. "Zip file not found!" for a
    // missing archive; an archive that cannot be opened throws ZipError.
    static Error UnpackZip(const std::string& zipfilename, const std::string& UnZipDir, const std::string& password,
                           const std::function<void(const std::string&)>& onUnZipFile,
                           const std::function<void()>& unZipFinish);

    // The folder walk of one packing run: subfolders first (recursively, by
    // name), then the folder's files under the prefix `root`; a folder with
    // neither is recorded as an empty folder.
    void GetAllDirectories(const std::string& rootPath);

    // [path, prefix to cut] of the files and of the empty folders found so far.
    const std::vector<std::pair<std::string, std::string>>& files() const { return files_; }
    const std::vector<std::pair<std::string, std::string>>& paths() const { return paths_; }

private:
    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<std::pair<std::string, std::string>> paths_;
    std::string root_;
};
