#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_library.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

TEST(AudioMixer, GroupsMasterAndMute) {
    AudioMixer mixer;
    mixer.set_master_volume(0.5f);
    mixer.set_group_volume(AudioGroup::Music, 0.4f);
    mixer.set_group_volume(AudioGroup::Effects, 2.0f);  // clamped
    EXPECT_FLOAT_EQ(mixer.gain(AudioGroup::Music), 0.2f);
    EXPECT_FLOAT_EQ(mixer.gain(AudioGroup::Effects), 0.5f);
    mixer.set_muted(true);
    EXPECT_FLOAT_EQ(mixer.gain(AudioGroup::Effects), 0.0f);
}

TEST(SpatialMix, FallOffAndPan) {
    struct Case {
        const char* name;
        SpatialSettings settings;
        float distance, side, gain, pan;
    };
    const Case cases[] = {
        {"2-D ignores distance and side", {0, 1, 500}, 100, 1, 1, 0},
        {"3-D within min distance", {1, 10, 500}, 5, 0, 1, 0},
        {"3-D at twice min distance", {1, 10, 500}, 20, 0, 0.5f, 0},
        {"3-D beyond max fades no further", {1, 10, 40}, 400, 0, 0.25f, 0},
        {"half blend", {0.5f, 10, 500}, 20, -1, 0.75f, -0.5f},
        {"full right", {1, 10, 500}, 10, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SpatialMix m = spatial_mix(c.settings, c.distance, c.side);
        EXPECT_NEAR(m.gain, c.gain, 1e-5) << c.name;
        EXPECT_NEAR(m.pan, c.pan, 1e-5) << c.name;
    }
}

TEST(SoundLibrary, FindsGeneratedPlaceholders) {
    SoundLibrary library;  // the default folders: assets/audio, then assets/generated/audio
    auto clip = library.find("Audio_CommonButton");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Audio_CommonButton");
    EXPECT_EQ(library.find("Audio_CommonButton"), clip);  // loaded once
    EXPECT_EQ(library.find("No_Such_Sound"), nullptr);
}

TEST(SoundLibrary, EarlierFoldersWinAndNamesStayInside) {
    test::TempDir real, placeholders;
    auto generated = test::source_dir() / "assets" / "generated" / "audio";
    std::filesystem::copy_file(generated / "Audio_Buy.wav", real / "Audio_Click.wav");
    std::filesystem::copy_file(generated / "Audio_CommonButton.wav", placeholders / "Audio_Click.wav");
    std::filesystem::create_directories(placeholders / "Hero");
    std::filesystem::copy_file(generated / "Audio_CommonButton.wav", placeholders / "Hero" / "step.wav");
    SoundLibrary library({real.path(), placeholders.path()});
    auto click = library.find("Audio_Click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length(), 0.4f, 1e-3);  // the real one
    EXPECT_NE(library.find("Hero/step"), nullptr);
    for (const char* bad : {"../audio/Audio_Buy", "/etc/passwd", "Hero/../Audio_Click", ""})
        EXPECT_EQ(library.find(bad), nullptr) << bad;
}

}  // namespace
}  // namespace engine
