// soundgen: writes a small placeholder WAV (16-bit mono PCM) for every entry of
// the sound list, so that every sound the game names exists at run time.
//   soundgen <sounds.json> <out-folder>
// Output is deterministic; files whose bytes would not change are left alone.
#include "tools/common/tool_args.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

enum class Wave { Sine, Square, Triangle, Saw };

// Matching is exact and case-sensitive. synthesize calls this for every kind, so a bad wave name
// fails even a noise entry, which has no oscillator.
Wave parse_wave(const std::string& s) {
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "triangle") return Wave::Triangle;
    if (s == "saw") return Wave::Saw;
    throw std::runtime_error("unknown wave '" + s + "'");
}

// One cycle of the wave at phase 0..1, in -1..1.
double oscillator(Wave wave, double phase) {
    // Keeps the fractional part, so callers can pass an ever-growing frequency * time; -0.25
    // becomes 0.75.
    phase -= std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
        case Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
        // Rises from -1 at phase 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
        case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}

// Short attack, exponential-ish decay to silence at `length`.
double envelope(double t, double length) {
    // The attack lasts 10 ms, or a tenth of the length for sounds under 0.1 s, so a 0.05 s sound
    // gets 5 ms.
    const double attack = std::min(0.01, length * 0.1);
    if (t < attack) return t / attack;
    double rest = (t - attack) / std::max(1e-6, length - attack);
    // For length 1 and t = 0.505, rest is 0.495 / 0.99 = 0.5 and the level 0.25. Without the clamp
    // to 0, squaring would make the level rise again past the end.
    return std::pow(std::max(0.0, 1.0 - rest), 2.0);
}

// Supplies the defaults and the noise seed, so a name gives the same sound on every run. Changing
// it alters the output of entries that rely on those. The unsigned char keeps bytes above 127
// independent of the platform's char sign.
std::uint32_t hash(const std::string& s) {  // FNV-1a
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

class Noise {
public:
    // Xorshift can never leave state 0, so a zero seed is replaced by 1; from a nonzero state it
    // never reaches 0.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next() {  // xorshift32 in -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// A value of the wrong type counts as absent: "duration": "1" silently gives the fallback. The
// string settings read with e.value() throw in that case.
double number(const json& e, const char* key, double fallback) {
    auto it = e.find(key);
    return it != e.end() && it->is_number() ? it->get<double>() : fallback;
}

// The result is never empty, which the chord branch needs when it divides the gain by the number
// of notes.
std::vector<double> notes(const json& e, const char* key) {
    auto it = e.find(key);
    if (it == e.end() || !it->is_array() || it->empty()) throw std::runtime_error(std::string("needs \"") + key + "\"");
    return it->get<std::vector<double>>();
}

// Samples may go beyond -1..1, since gain is not limited here; wav_bytes clips them. The rate must
// be positive, which main ensures with its range check.
std::vector<float> synthesize(const json& e, int rate) {
    const std::string name = e.at("name").get<std::string>();
    std::uint32_t h = hash(name);
    std::string kind = e.value("kind", std::string("tone"));
    Wave wave = parse_wave(e.value("wave", std::string("sine")));
    // The default is 0.2 to 0.4 s. The same h % 5 picks the default note, so a remainder of 3
    // gives 0.35 s at 783.99 Hz.
    double duration = number(e, "duration", 0.2 + (h % 5) * 0.05);
    double gain = number(e, "gain", 0.6);
    // The upper limit also bounds the buffer: 60 s at 48000 Hz is 2,880,000 samples.
    if (duration <= 0 || duration > 60) throw std::runtime_error("duration must be in (0, 60] seconds");
    auto frames = static_cast<std::size_t>(duration * rate);
    std::vector<float> out(frames);
    auto at = [&](std::size_t i) { return static_cast<double>(i) / rate; };

    if (kind == "tone") {
        // Without a frequency the name picks a note of a pentatonic scale.
        static const double scale[] = {523.25, 587.33, 659.25, 783.99, 880.0};
        double f = number(e, "frequency", scale[h % 5]);
        for (std::size_t i = 0; i < frames; ++i)
            out[i] = static_cast<float>(gain * envelope(at(i), duration) * oscillator(wave, f * at(i)));
    } else if (kind == "sweep") {
        double from = number(e, "from", 400), to = number(e, "to", 800);
        double phase = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            double f = from + (to - from) * at(i) / duration;
            // The phase is summed sample by sample because the frequency changes. Using f * t
            // instead would overshoot: a 400 to 800 Hz sweep would end sounding at 1200 Hz.
            phase += f / rate;
            out[i] = static_cast<float>(gain * envelope(at(i), duration) * oscillator(wave, phase));
        }
    } else if (kind == "noise") {
        // One-pole low-pass: brightness 1 keeps the hiss, 0 leaves a rumble.
        double a = std::clamp(number(e, "brightness", 0.5), 0.02, 1.0);
        Noise noise(h);
        double y = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            y += a * (noise.next() - y);
            // Dividing by sqrt(a) makes up for the level the low-pass removes: a = 0.25 doubles
            // the sample. The floor of 0.02 on a keeps the divisor away from zero.
            out[i] = static_cast<float>(gain * envelope(at(i), duration) * y / std::sqrt(a));
        }
    } else if (kind == "chord") {
        // Inside this branch fs is the list of frequencies and hides the filesystem alias.
        std::vector<double> fs = notes(e, "notes");
        double step = number(e, "arpeggio", 0);  // delay between note starts
        for (std::size_t n = 0; n < fs.size(); ++n) {
            double start = step * static_cast<double>(n);
            for (std::size_t i = 0; i < frames; ++i) {
                double t = at(i) - start;
                if (t < 0) continue;
                // Each note decays over the time left to it: with step 0.1 and duration 0.4, the
                // third starts at 0.2 and lasts 0.2 s. Sharing the gain keeps the sum within it. A
                // note starting after the end is silent but still counts in the division.
                out[i] += static_cast<float>(gain / static_cast<double>(fs.size()) * envelope(t, duration - start) *
                                             oscillator(wave, fs[n] * t));
            }
        }
    } else if (kind == "music") {
        // A loop of chords, one per bar of four beats: the chord on every beat and
        // its root an octave down as a bass line. Lengths fit whole bars to loop cleanly.
        const json& list = e.at("chords");
        if (!list.is_array() || list.empty()) throw std::runtime_error("needs \"chords\"");
        double beat = number(e, "beat", 0.5);
        if (beat <= 0) throw std::runtime_error("beat must be positive");
        for (std::size_t i = 0; i < frames; ++i) {
            double t = at(i);
            auto beat_index = static_cast<std::size_t>(t / beat);
            // With beat 0.5, t = 9.2 is beat 18 and bar 4, so a list of four chords is back at its
            // first. The duration is used as given: the entry must ask for 8 s to play those four
            // bars once.
            const json& chord = list[(beat_index / 4) % list.size()];
            double in_beat = t - static_cast<double>(beat_index) * beat;
            double env = envelope(in_beat, beat);
            double s = 0;
            // The phase follows t, not in_beat, so a held chord's tones run on across beats and
            // only the envelope restarts.
            for (const json& f : chord) s += oscillator(wave, f.get<double>() * t) / static_cast<double>(chord.size());
            // The weights add up to 1, which keeps the mix within the gain. The bass never drops
            // below half its level, so it carries through between beats.
            s = 0.6 * s * env + 0.4 * oscillator(Wave::Triangle, chord[0].get<double>() * 0.5 * t) * (0.5 + 0.5 * env);
            out[i] = static_cast<float>(gain * s);
        }
        // The loop's two ends meet at silence: the bass starts away from zero and the
        // voices' phases do not line up at the loop point, which clicks. 10 ms
        // raised-cosine fades are too short to hear as a gap.
        const std::size_t fade = std::min(frames / 2, static_cast<std::size_t>(rate / 100));
        for (std::size_t i = 0; i < fade; ++i) {
            const auto w = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade));
            out[i] *= w;
            out[frames - 1 - i] *= w;
        }
    } else {
        throw std::runtime_error("unknown kind '" + kind + "'");
    }
    return out;
}

// Writes the low byte first whatever the host's byte order, as WAV requires; put32 builds on this.
void put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>(v >> 8);
}
void put32(std::string& b, std::uint32_t v) {
    put16(b, static_cast<std::uint16_t>(v & 0xffff));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

std::string wav_bytes(const std::vector<float>& samples, int rate) {
    std::string b;
    auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
    b += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 7717 samples make 15434 data bytes, a size
    // field of 15470 and a file of 15478.
    put32(b, 36 + data_size);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, static_cast<std::uint32_t>(rate));
    put32(b, static_cast<std::uint32_t>(rate) * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, data_size);
    for (float s : samples) {
        // Clipping comes before the conversion, since a larger value would not fit 16 bits and
        // would wrap to the other sign.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(b, static_cast<std::uint16_t>(v));
    }
    return b;
}

// A file that is missing or cannot be opened counts as different, so main goes on to write it.
bool same_content(const fs::path& file, const std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = tools::check_args(argc, argv, "soundgen", "<sounds.json> <out-folder>")) return *status;
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <sounds.json> <out-folder>\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        json doc = json::parse(in);
        int rate = doc.value("sample_rate", 22050);
        if (rate < 8000 || rate > 48000) throw std::runtime_error("sample_rate must be 8000..48000");
        fs::path out = argv[2];
        fs::create_directories(out);
        std::vector<std::string> seen;
        int written = 0;
        for (const json& e : doc.at("sounds")) {
            std::string name = e.at("name").get<std::string>();
            // The name becomes a file name directly under the output folder, so "ui/click" and
            // "click.wav" both stop the run.
            if (name.empty() || name.find_first_of("/\\.") != std::string::npos)
                throw std::runtime_error("bad sound name '" + name + "'");
            // Two entries with one name would write the same file, the later replacing the
            // earlier.
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                throw std::runtime_error("sound '" + name + "' is listed twice");
            seen.push_back(name);
            std::string bytes;
            try {
                bytes = wav_bytes(synthesize(e, rate), rate);
            } catch (const std::exception& ex) {
                // Rethrows with the sound's name added. The first bad entry ends the run with
                // status 1, while files already written for earlier entries stay.
                throw std::runtime_error("sound '" + name + "': " + ex.what());
            }
            fs::path file = out / (name + ".wav");
            // Skipping the write keeps the file's modification time, and the entry is left out of
            // the written count.
            if (same_content(file, bytes)) continue;
            std::ofstream f(file, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!f) throw std::runtime_error("cannot write " + file.string());
            ++written;
        }
        std::printf("soundgen: %zu sounds, %d written to %s\n", seen.size(), written, out.string().c_str());
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "soundgen: %s\n", ex.what());
        return 1;
    }
    return 0;
}
