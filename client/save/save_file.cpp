#include "client/save/save_file.h"

#include <cstdio>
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

namespace GameClient {

namespace fs = std::filesystem;
using KorviPlugin::Security::DESFileUtil;
using KorviPlugin::Security::DESKey;

namespace {

// "20240501-123005" of the current local time.
std::string LocalStamp() {
    const engine::CivilTime t = engine::wall_clock().local_time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace

SaveFile::SaveFile(fs::path folder, std::string fileName, std::string oldFileName, fs::path defaultSave)
    : current_(folder / fileName), old_(folder / oldFileName), default_(std::move(defaultSave)) {}

SaveFile SaveFile::ForClient(const std::string& fileName, const std::string& oldFileName) {
    return SaveFile(engine::files::persistent_data_path(), fileName, oldFileName, DefaultSavePath(fileName));
}

fs::path SaveFile::DefaultSavePath(const std::string& fileName) {
    return engine::files::generated_assets_path() / fileName;
}

void SaveFile::EnsureExists() const {
    if (engine::files::file_exists(old_) || engine::files::file_exists(current_)) return;
    CopyDefault();
}

void SaveFile::CopyDefault() const {
    // The package is read by URL, as on a device where it is an archive.
    auto request = engine::WebRequest::get_blocking("file://" + default_.string());
    if (!request->error().empty())
        throw SaveFileError("[Client] The default save " + default_.string() + " cannot be read: " +
                            request->error());
    engine::files::write_atomic(current_, request->bytes());
}

nlohmann::ordered_json SaveFile::Decode(const fs::path& file) {
    const std::string text = DESFileUtil::ReadAllText(file, DESKey::DefaultKey(), DESKey::DefaultIV());
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(text);
    if (!save.is_object()) throw std::runtime_error("the save is not a JSON object");
    const auto player = save.find("Player");
    if (player == save.end() || !player->is_object()) throw std::runtime_error("the save has no \"Player\" object");
    return save;
}

std::string SaveFile::Encode(const nlohmann::ordered_json& save) { return save.dump(2); }

nlohmann::ordered_json SaveFile::Read() const {
    EnsureExists();
    const fs::path path = engine::files::file_exists(current_) ? current_ : old_;
    try {
        return Decode(path);
    } catch (const std::exception& e) {
        engine::log::exception(e);
        engine::log::error(path.string());
    }
    // The unusable file stays on disk: the current one under a new name, the old
    // one (never written) where it is.
    if (path == current_) {
        if (const auto aside = MoveAside())
            engine::log::error("[Client] Unreadable save moved to " + aside->string());
        else
            throw SaveFileError("[Client] The unreadable save " + current_.string() +
                                " cannot be moved aside; it is left untouched");
    }
    engine::log::error("[Client] Starting from the default save");
    CopyDefault();
    try {
        return Decode(current_);
    } catch (const std::exception& e) {
        throw SaveFileError("[Client] The default save " + default_.string() + " is unusable: " + e.what());
    }
}

std::optional<fs::path> SaveFile::MoveAside() const {
    const std::string base = current_.string() + ".unreadable-" + LocalStamp();
    for (int n = 0; n < 100; ++n) {
        fs::path target = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(current_, target, ec);
        if (!ec) return target;
        engine::log::error("[Client] Cannot move " + current_.string() + ": " + ec.message());
        return std::nullopt;
    }
    return std::nullopt;
}

void SaveFile::Write(const nlohmann::ordered_json& save) const {
    DESFileUtil::WriteAllText(current_, Encode(save), DESKey::DefaultKey(), DESKey::DefaultIV());
    engine::settings::save();
}

bool SaveFile::Delete() const { return engine::files::remove(current_); }

}  // namespace GameClient
