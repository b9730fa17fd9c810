/*
 * Runs the built soundgen tool on small JSON lists in scratch folders and checks its exit code,
 * messages and WAV files. The music test runs no tool: it reads files the build has already put in
 * the generated folder. Sound is checked in two ways, through the engine's AudioClip for length
 * and frequency, and through Samples() for the raw values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the tool on a list into dir/out.
test::ProcessResult soundgen(const test::TempDir& dir, const std::string& list) {
    test::write_file(dir / "sounds.json", list);
    return test::run_process((test::build_dir() / "bin" / "soundgen").string() + " " + (dir / "sounds.json").string() +
                             " " + (dir / "out").string());
}

TEST(Soundgen, ANameAloneIsEnough) {
    test::TempDir dir;
    const test::ProcessResult r = soundgen(dir, R"({"sounds": [{"name": "New_Sound"}, {"name": "Hum", "kind": "music",
                                 "beat": 0.5, "duration": 2, "chords": [[110, 220]]}]})");
    ASSERT_EQ(r.status, 0) << r.output;
    auto clip = engine::AudioClip::load(dir / "out" / "New_Sound.wav");
    // The clip is dereferenced next, so a file that did not load has to stop the test here.
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.1f);
    EXPECT_EQ(clip->frequency(), 22050);
    auto hum = engine::AudioClip::load(dir / "out" / "Hum.wav");
    ASSERT_NE(hum, nullptr);
    // Music keeps the length its entry asks for, here "duration": 2.
    EXPECT_NEAR(hum->length(), 2.0f, 1e-3);
}

// The 16-bit samples of a mono PCM WAV written by the tool (44-byte header).
std::vector<int> Samples(const std::filesystem::path& wav) {
    const std::string bytes = test::read_file(wav);
    std::vector<int> samples;
    // The low byte comes first: 0x00 0x80 makes 0x8000, which the 16-bit cast turns into -32768.
    // The unsigned casts keep a low byte such as 0xFF from being sign-extended over the high one.
    // An odd byte at the end is left out.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                    (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    return samples;
}

// Music loops: the end runs into the start without a jump, so the loop point does not click.
TEST(Soundgen, ShippedMusicLoopsStartAndEndAtSilence) {
    int checked = 0;
    for (const char* name : {"Music_Menu", "Music_Game1", "Music_Game2"}) {
        const std::vector<int> s = Samples(test::generated_dir() / "resources" / (std::string(name) + ".wav"));
        // Also guards the loops below: with fewer than 44 samples, s.size() - 44 would wrap around
        // to a huge index.
        ASSERT_GT(s.size(), 1000u) << name;
        EXPECT_EQ(s.front(), 0) << name;
        EXPECT_EQ(s.back(), 0) << name;
        // Around the seam (last 2 ms, first 2 ms) no step is larger than a quiet waveform's.
        int largest = 0;
        // At 22050 Hz, 2 ms are 44 samples. The step across the seam itself, from the last sample
        // to the first, is 0 when both checks above hold.
        for (std::size_t i = s.size() - 44; i + 1 < s.size(); ++i)
            largest = std::max(largest, std::abs(s[i + 1] - s[i]));
        for (std::size_t i = 0; i < 44; ++i) largest = std::max(largest, std::abs(s[i + 1] - s[i]));
        EXPECT_LT(largest, 500) << name;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST(Soundgen, RejectsBadLists) {
    struct Case {
        const char* list;
        const char* message;
    };
    // Each message is only a part of the expected output, so the wording around it may change. For
    // text that is not JSON just the tool's prefix is looked for, which leaves the parser's own
    // message open.
    const Case cases[] = {
        {R"({"sounds": [{"name": "A"}, {"name": "A"}]})", "listed twice"},
        {R"({"sounds": [{"name": "A", "kind": "bell"}]})", "unknown kind 'bell'"},
        {R"({"sounds": [{"name": "../A"}]})", "bad sound name"},
        {R"({"sounds": [{"name": "A", "kind": "chord"}]})", "needs \"notes\""},
        {R"({"sounds": [{"name": "A", "duration": -1}]})", "duration must be"},
        {"not json", "soundgen:"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const test::ProcessResult r = soundgen(dir, c.list);
        EXPECT_EQ(r.status, 1) << c.list;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.list;
    }
}

}  // namespace
