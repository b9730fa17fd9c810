#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "engine/audio/audio_clip.h"
#include "tests/support/test_paths.h"

namespace {

// Runs the tool on a list; returns its exit status.
int soundgen(const test::TempDir& dir, const std::string& list) {
    std::ofstream(dir / "sounds.json") << list;
    std::string command = (test::build_dir() / "bin" / "soundgen").string() + " " + (dir / "sounds.json").string() +
                          " " + (dir / "out").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Soundgen, ANameAloneIsEnough) {
    test::TempDir dir;
    ASSERT_EQ(soundgen(dir, R"({"sounds": [{"name": "New_Sound"}, {"name": "Hum", "kind": "music", "beat": 0.5,
                                 "duration": 2, "chords": [[110, 220]]}]})"),
              0);
    auto clip = engine::AudioClip::load(dir / "out" / "New_Sound.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.1f);
    EXPECT_EQ(clip->frequency(), 22050);
    auto hum = engine::AudioClip::load(dir / "out" / "Hum.wav");
    ASSERT_NE(hum, nullptr);
    EXPECT_NEAR(hum->length(), 2.0f, 1e-3);
}

TEST(Soundgen, RejectsBadLists) {
    struct Case {
        const char* list;
        const char* message;
    };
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
        EXPECT_EQ(soundgen(dir, c.list), 1) << c.list;
        EXPECT_NE(test::read_file(dir / "log.txt").find(c.message), std::string::npos) << c.list;
    }
}

}  // namespace
