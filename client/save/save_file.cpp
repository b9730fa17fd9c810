/*
 * Reads and writes the encrypted save and keeps it in step with the stored settings. Read makes
 * sure a file exists, decodes it and compares its digest with the one in the settings; if decoding
 * fails it sets the file aside and goes on from the packaged default. Write replaces the file
 * first and records the digest second, and the check in Read depends on that order. Read may
 * delete the stored balances, so look at them only after it has returned.
 */
#include "client/save/save_file.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/settings/settings.h"
#include "engine/system/clock.h"
#include "engine/web/web_request.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"
#include "foundation/security/md5_util.h"
#include "foundation/security/player_prefs_aes.h"

namespace GameClient {

namespace fs = std::filesystem;
using KorviPlugin::Security::DESFileUtil;
using KorviPlugin::Security::DESKey;
using KorviPlugin::Security::DESUtil;
using KorviPlugin::Security::MD5Util;
using KorviPlugin::Security::PlayerPrefsAES;

SaveFile::SaveFile(fs::path folder, std::string fileName, std::string oldFileName, fs::path defaultSave)
    : current_(folder / fileName), old_(folder / oldFileName), default_(std::move(defaultSave)) {}

SaveFile SaveFile::ForClient(const std::string& fileName, const std::string& oldFileName) {
    return SaveFile(engine::files::persistent_data_path(), fileName, oldFileName, DefaultSavePath(fileName));
}

fs::path SaveFile::DefaultSavePath(const std::string& fileName) {
    return engine::files::generated_assets_path() / fileName;
}

// A save under the old name counts as well. Copying the default beside it would hide it, because
// Read prefers the current name.
void SaveFile::EnsureExists() const {
    if (engine::files::file_exists(old_) || engine::files::file_exists(current_)) return;
    CopyDefault();
}

void SaveFile::CopyDefault() const {
    // The package is read by URL, as on a device where it is an archive.
    auto request = engine::WebRequest::get_blocking("file://" + default_.string());
    if (!request->error().empty())
        throw SaveFileError("[Client] The default save " + default_.string() + " cannot be read: " + request->error());
    // This replaces whatever has the current name, so Read calls it only when no such file exists
    // or after it has been moved aside.
    engine::files::write_atomic(current_, request->bytes());
}

// Every kind of unusable file ends in an exception, which Read takes as the signal to fall back.
// Only the presence of the "Player" object is checked, not its members.
nlohmann::ordered_json SaveFile::Decode(const fs::path& file) {
    const std::string text = DESFileUtil::ReadAllText(file, DESKey::DefaultKey(), DESKey::DefaultIV());
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(text);
    if (!save.is_object()) throw std::runtime_error("the save is not a JSON object");
    const auto player = save.find("Player");
    if (player == save.end() || !player->is_object()) throw std::runtime_error("the save has no \"Player\" object");
    return save;
}

// The JSON library throws on strings that are not valid UTF-8. In Write this happens before the
// disk is touched.
std::string SaveFile::Encode(const nlohmann::ordered_json& save) { return save.dump(2); }

nlohmann::ordered_json SaveFile::Read() const {
    // A save copied from the default now was never written with the settings.
    const bool copied = !engine::files::file_exists(old_) && !engine::files::file_exists(current_);
    // This creates the current file on a first launch, so `copied` has to be worked out before it.
    EnsureExists();
    const fs::path path = engine::files::file_exists(current_) ? current_ : old_;
    try {
        nlohmann::ordered_json save = Decode(path);
        // The digest belongs to the current name only, so an old-name save is not compared. A
        // fresh copy is skipped too: after Delete the settings can still hold the digest of the
        // deleted save, and the mismatch would drop the stored balances.
        if (path == current_ && !copied) MatchSettings();
        return save;
    } catch (const std::exception& e) {
        engine::log::exception(e);
        engine::log::error(path.string());
    }
    // The unusable file stays on disk: the current one under a new name, the old
    // one (never written) where it is.
    if (path == current_) {
        if (const auto aside = MoveAside()) engine::log::error("[Client] Unreadable save moved to " + aside->string());
        else
            throw SaveFileError("[Client] The unreadable save " + current_.string() +
                                " cannot be moved aside; it is left untouched");
    }
    // No file has the current name at this point. When it was the old save that failed, the
    // default now takes the current name, and later reads no longer turn to the old file.
    engine::log::error("[Client] Starting from the default save");
    CopyDefault();
    try {
        return Decode(current_);
    } catch (const std::exception& e) {
        throw SaveFileError("[Client] The default save " + default_.string() + " is unusable: " + e.what());
    }
}

// The reason for a failed move is logged here; the caller only sees an empty result and must not
// write over the file.
std::optional<fs::path> SaveFile::MoveAside() const {
    std::string error;
    auto aside = engine::files::move_aside(current_, engine::file_stamp(engine::wall_clock().local_time()), &error);
    if (!aside) engine::log::error("[Client] Cannot move " + current_.string() + ": " + error);
    return aside;
}

// Built from the file name without its folder: "GameCache" gives "GameCache.md5". Saves of the
// same name in two folders would share one digest.
std::string SaveFile::DigestKey() const { return current_.filename().string() + ".md5"; }

void SaveFile::Write(const nlohmann::ordered_json& save) const {
    const std::string wrapped = DESUtil::Encrypt(Encode(save), DESKey::DefaultKey(), DESKey::DefaultIV());
    // If this throws, the stored digest still fits the previous file. If the process ends right
    // after it, the file may say 80 coins while the saved settings say 100; the old digest then
    // reveals the mismatch and the 80 counts.
    engine::files::write_atomic(current_, wrapped);
    // The digest covers the encrypted bytes, the same ones MatchSettings reads back from disk.
    engine::settings::set_string(DigestKey(), MD5Util::GetMD5(wrapped));
    engine::settings::save();
}

void SaveFile::MatchSettings() const {
    const std::optional<std::string> digest = engine::settings::store().get(DigestKey());
    if (!digest) return;  // settings from before the digest, or none: they stand
    const auto bytes = engine::files::try_read(current_);
    if (!bytes) return;
    const std::string actual = MD5Util::GetMD5(*bytes);
    if (actual == *digest) return;
    // The process ended between the save's write and the settings': the settings
    // are one write behind, so their balances would mix two writes.
    engine::log::error("[Client] The stored settings are older than the save " + current_.string() +
                       "; the save's balances are used");
    // The balances are stored under a derived name, so deleting the plain key would not reach
    // them.
    for (const char* key : kSettingBalances) engine::settings::delete_key(PlayerPrefsAES::StoredName(key));
    // Without the new digest the next Read would find the same mismatch and delete balances stored
    // since.
    engine::settings::set_string(DigestKey(), actual);
}

// The old-name file and the stored digest remain, so the next Read uses the old save if there is
// one, else the default.
bool SaveFile::Delete() const { return engine::files::remove(current_); }

}  // namespace GameClient
