#pragma once
// A sound clip: WAV or OGG data with its length. The clip keeps the encoded
// bytes and makes the device's sample buffer when it is first played on an open
// device, so clips can be loaded before (or without) one. As a named resource it
// is "<name>.ogg" or "<name>.wav" under the resources root.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/resources.h"

struct Mix_Chunk;

namespace engine {

class AudioDevice;

class AudioClip : public Resource {
public:
    // Reads a WAV or OGG file; logs "[Audio] ..." and returns null when the file is
    // missing or not a sound. The clip is named after the file stem unless named.
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string name = {});
    // The same for bytes in memory.
    static std::shared_ptr<AudioClip> from_memory(std::string bytes, std::string name);
    // The same without the message.
    static std::shared_ptr<AudioClip> decode(std::string bytes, std::string name);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }      // seconds
    int frequency() const { return frequency_; }  // samples per second of the source data
    int channels() const { return channels_; }

    // The device's buffer for this clip, made on first use; null when the device
    // is not open or cannot decode the data.
    Mix_Chunk* chunk(const AudioDevice& device) const;

private:
    AudioClip() = default;

    std::string name_;
    std::string bytes_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::uint32_t chunk_generation_ = 0;  // the device opening the chunk was made for
};

}  // namespace engine
