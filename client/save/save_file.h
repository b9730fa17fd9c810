#pragma once
// The save file on disk: one DES-wrapped JSON object ("GameCache") in the
// persistent data folder, with the former name ("Cache") still read, and a
// default save shipped among the streaming assets for the first launch.
//
// A save that cannot be used (unreadable, not Base64, wrong key, bad JSON, no
// "Player" object) is never overwritten: it is moved aside under a timestamped
// name and the game starts from the packaged default. Writes are atomic (a crash
// leaves the previous save readable) and also store the encrypted settings, which
// hold the balances that take the place of the file's.
//
// The two files are replaced one after the other, so the settings carry the MD5
// of the save they were written with ("GameCache.md5"). When the process ends
// between the two, the settings do not match the save at the next read: their
// balances are dropped and the save's count, so both come from the same write.
// Settings saved later without a save (at quit) still match and still win.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace GameClient {

// The packaged default save is missing or unusable: the game cannot start.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveFile {
public:
    // Files `fileName` and `oldFileName` in `folder`; the default is `defaultSave`.
    SaveFile(std::filesystem::path folder, std::string fileName, std::string oldFileName,
             std::filesystem::path defaultSave);
    // The client's files: in the persistent data folder, with the default among the streaming assets.
    static SaveFile ForClient(const std::string& fileName, const std::string& oldFileName);
    // Where the build puts the packaged default save of that name.
    static std::filesystem::path DefaultSavePath(const std::string& fileName);

    const std::filesystem::path& CurrentPath() const { return current_; }
    const std::filesystem::path& OldPath() const { return old_; }

    // Copies the packaged default to the current name when neither file exists.
    // Throws SaveFileError when the default cannot be read.
    void EnsureExists() const;
    // The save object: the current file when it exists, else the old one. An
    // unusable file is logged, the current one moved aside, and the default read
    // instead. Throws SaveFileError when the default is unusable too.
    nlohmann::ordered_json Read() const;
    // The encrypted settings that take the place of the save's values.
    static constexpr const char* kSettingBalances[] = {"Coin", "Diamond"};

    // Writes the object as indented text, wrapped, atomically; then records its
    // digest in the stored settings and saves them. Errors reach the caller (the
    // previous file stays).
    void Write(const nlohmann::ordered_json& save) const;
    // Deletes the current file; false when there was none.
    bool Delete() const;

    // Decrypts and parses one file; the reason when it is not a usable save.
    static nlohmann::ordered_json Decode(const std::filesystem::path& file);
    // The text a save object is written as, before wrapping.
    static std::string Encode(const nlohmann::ordered_json& save);

private:
    // The stored setting that holds the digest of the last save written.
    std::string DigestKey() const;
    // Drops the stored balances when the settings were not written with the current save.
    void MatchSettings() const;
    // Copies the default over the current name.
    void CopyDefault() const;
    // Moves an unusable current file aside; the new path, or nothing when it could not be moved.
    std::optional<std::filesystem::path> MoveAside() const;

    std::filesystem::path current_;
    std::filesystem::path old_;
    std::filesystem::path default_;
};

}  // namespace GameClient
