#pragma once
// Sound clips by name. A name "Audio_Buy" (or "Hero/step") is looked up as
// <folder>/<name>.ogg, then <folder>/<name>.wav, in each folder in turn: the
// streaming assets' audio/ (real sounds) before generated/audio/ (the build's
// placeholders). Clips are loaded once and kept; a miss is remembered too.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundLibrary {
public:
    explicit SoundLibrary(std::vector<std::filesystem::path> folders = default_folders());

    static std::vector<std::filesystem::path> default_folders();

    // The clip, or null when no folder has it (or the name leaves the folders).
    std::shared_ptr<const AudioClip> find(std::string_view name);
    // Makes `clip` known under its name, in front of the folders.
    void add(std::shared_ptr<const AudioClip> clip);
    // Forgets every loaded clip and miss.
    void clear() { clips_.clear(); }

private:
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
