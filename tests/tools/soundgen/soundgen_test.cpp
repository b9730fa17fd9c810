#include <gtest/gtest.h>

#include <string>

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
        const test::ProcessResult r = soundgen(dir, c.list);
        EXPECT_EQ(r.status, 1) << c.list;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.list;
    }
}

}  // namespace
