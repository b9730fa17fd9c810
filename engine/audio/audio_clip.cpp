/*
 * Keeps a sound as its encoded bytes and makes a playable chunk only when chunk() is asked for
 * one. Loading stores the rate, channel count and length beside the bytes and needs no open
 * device; load() and from_memory() both end in decode(). The chunk is cached for one generation of
 * the device.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Ogg streams begin with these four bytes; decode() tries everything else as WAV.
bool is_ogg(const std::string& bytes) { return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0; }

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, std::string name) {
    if (name.empty()) name = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("[Audio] cannot read sound '" + file.string() + "'");
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return from_memory(std::move(bytes), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::from_memory(std::string bytes, std::string name) {
    auto clip = decode(std::move(bytes), name);
    if (!clip) log::error("[Audio] '" + name + "' is not a WAV or OGG sound");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::string bytes, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    if (is_ogg(bytes)) {
        int error = 0;
        stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                               static_cast<int>(bytes.size()), &error, nullptr);
        if (v) {
            stb_vorbis_info info = stb_vorbis_get_info(v);
            clip->frequency_ = static_cast<int>(info.sample_rate);
            clip->channels_ = info.channels;
            clip->length_ = stb_vorbis_stream_length_in_seconds(v);
            stb_vorbis_close(v);
        }
    } else {
        SDL_AudioSpec wav_format;
        Uint8* buffer = nullptr;
        Uint32 size = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes SDL close `rw` itself, also when loading fails.
        if (rw && SDL_LoadWAV_RW(rw, 1, &wav_format, &buffer, &size)) {
            // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes are
            // 44100 frames, one second at 44100 Hz.
            int frame = SDL_AUDIO_BITSIZE(wav_format.format) / 8 * wav_format.channels;
            clip->frequency_ = wav_format.freq;
            clip->channels_ = wav_format.channels;
            if (frame > 0 && wav_format.freq > 0)
                clip->length_ = static_cast<float>(static_cast<double>(size / frame) / wav_format.freq);
            SDL_FreeWAV(buffer);
        }
    }
    // Both branches set the frequency only after a successful read, so this one test catches a
    // failure in either.
    if (clip->frequency_ <= 0) return nullptr;
    // Moved only here because the readers above work directly on the memory of `bytes`.
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

// The clip owns the chunk, so callers must not free it or keep it across a change of device
// generation.
Mix_Chunk* AudioClip::chunk(const AudioDevice& device) const {
    if (!device.is_open()) return nullptr;
    if (chunk_generation_ == device.generation()) return chunk_;
    // SDL_mixer converts a chunk to the format of the device open at load time, so one from an
    // earlier generation is dropped and decoded again.
    if (chunk_) Mix_FreeChunk(chunk_);
    // Set before loading, so a failed decode is remembered too: later calls return null without
    // trying or logging again until the generation changes.
    chunk_generation_ = device.generation();
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!chunk_) log::error("[Audio] the device cannot decode '" + name_ + "': " + Mix_GetError());
    return chunk_;
}

}  // namespace engine
