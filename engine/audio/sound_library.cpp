/*
 * Resolves clip names through one map that holds loaded clips and misses alike. find() answers
 * from the map first, and a name unknown there goes through the name check and the folder search.
 * add() writes to the same map, so an added clip is returned without looking at files. No lock
 * guards the map.
 */
#include "engine/audio/sound_library.h"

#include "engine/files/files.h"

namespace engine {
namespace {

// Names are relative paths below a folder; anything that could leave it is refused.
bool safe_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

SoundLibrary::SoundLibrary(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::vector<std::filesystem::path> SoundLibrary::default_folders() {
    auto assets = files::streaming_assets_path();
    return {assets / "audio", assets / "generated" / "audio"};
}

std::shared_ptr<const AudioClip> SoundLibrary::find(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (safe_name(name)) {
        for (const auto& folder : folders_) {
            for (const char* ext : {".ogg", ".wav"}) {
                auto file = folder / (std::string(name) + ext);
                if (files::file_exists(file)) clip = AudioClip::load(file, std::string(name));
                // When load returns null, the search goes on with the next extension or folder.
                if (clip) break;
            }
            if (clip) break;
        }
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

void SoundLibrary::add(std::shared_ptr<const AudioClip> clip) {
    // std::move is only a cast, so name() is still read from a full pointer. An existing entry,
    // even a remembered miss, is replaced.
    if (clip) clips_[clip->name()] = std::move(clip);
}

}  // namespace engine
