/*
 * Checks how sounds are found as named resources of a World and how a template fills in an
 * AudioSource. One test reads the repository's own assets; the SoundAssets fixture gives each of
 * its tests a fresh temporary asset folder, into which generated clips are copied under new names.
 * Audio is installed in Silent mode before a clip is loaded, so no sound device is involved. Files
 * are put in place before the load that looks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path placeholder(const std::string& name) { return test::generated_dir() / "resources" / (name + ".wav"); }

TEST(SoundResources, PlaceholdersAreNamedResources) {
    World world;  // over the repository's assets/
    install_audio(world, AudioDevice::Mode::Silent);
    auto clip = world.resources().load<AudioClip>("Audio_CommonButton");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Audio_CommonButton");
    EXPECT_EQ(clip->resource_name(), "Audio_CommonButton");
    // The same pointer must come back, so users of one name share one clip.
    EXPECT_EQ(world.resources().load<AudioClip>("Audio_CommonButton"), clip);  // loaded once
    EXPECT_EQ(world.resources().load<AudioClip>("No_Such_Sound"), nullptr);
}

class SoundAssets : public ::testing::Test {
protected:
    // Both folders exist before a test starts because copy_file and ofstream do not create missing
    // directories.
    SoundAssets() {
        fs::create_directories(dir.path() / "resources" / "Hero");
        fs::create_directories(dir.path() / "generated" / "resources");
        install_audio(world, AudioDevice::Mode::Silent);
    }
    // Binary mode writes the text byte for byte, with no line-end conversion. The temporary stream
    // closes at the end of the statement, so the file is complete when write returns.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(dir.path() / relative, std::ios::binary) << text;
    }

    // Must stay above world, which is built from its path. In the reverse order of destruction the
    // world also goes before the folder does.
    test::TempDir dir;
    World world{WorldOptions{dir.path()}};
};

// The same resource name exists in both folders with clips of different length, 0.4 s for the real
// one and 0.06 s for the placeholder, so the length tells which was picked.
TEST_F(SoundAssets, RealSoundsWinOverPlaceholders) {
    fs::copy_file(placeholder("Audio_Buy"), dir.path() / "resources" / "Audio_Click.wav");
    fs::copy_file(placeholder("Audio_CommonButton"), dir.path() / "generated" / "resources" / "Audio_Click.wav");
    fs::copy_file(placeholder("Audio_CommonButton"), dir.path() / "resources" / "Hero" / "step.wav");
    auto click = world.resources().load<AudioClip>("Audio_Click");
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->length(), 0.4f, 1e-3);  // the real one
    // The subfolder belongs to the resource name used for lookup, while the clip's own name is
    // just the file name without its extension.
    auto step = world.resources().load<AudioClip>("Hero/step");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name(), "step");
    EXPECT_EQ(step->resource_name(), "Hero/step");
}

// The log must give both the file and the reason, since the caller gets nothing but null.
TEST_F(SoundAssets, BrokenFilesLogAndGiveNothing) {
    write("resources/Broken.wav", "RIFF but not really");
    LogCapture cap;
    EXPECT_EQ(world.resources().load<AudioClip>("Broken"), nullptr);
    EXPECT_TRUE(cap.contains("Broken.wav"));
    EXPECT_TRUE(cap.contains("not a WAV or OGG sound"));
}

// Follows a source from JSON to running playback. Fields are given values that can be told apart,
// and each is read back through its getter.
TEST_F(SoundAssets, TemplatesSetSourceFields) {
    // The template refers to its clip by the resource name Buy, so the file has to be there before
    // the template is used.
    fs::copy_file(placeholder("Audio_Buy"), dir.path() / "resources" / "Buy.wav");
    write("resources/Speaker.template.json", R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "clip": "Buy", "volume": 0.5, "pitch": 2, "loop": true, "group": "Music",
       "spatial_blend": 1, "min_distance": 8, "max_distance": 40, "play_on_awake": false}]})");
    auto t = world.resources().load_or_throw<Template>("Speaker");
    ASSERT_NE(t, nullptr);
    Object& speaker = world.instantiate(*t);
    auto* source = speaker.get_component<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_EQ(source->clip()->name(), "Buy");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->group(), AudioGroup::Music);
    EXPECT_FLOAT_EQ(source->spatial_blend(), 1.0f);
    EXPECT_FLOAT_EQ(source->min_distance(), 8.0f);
    EXPECT_FLOAT_EQ(source->max_distance(), 40.0f);
    // With play_on_awake false, instantiating must not start the sound; the explicit play below
    // does.
    EXPECT_FALSE(source->is_playing());
    source->play();
    // These 30 frames are 0.5 s. Without the loop the sound would have ended after 0.2 s, so still
    // playing shows that the loop flag took effect. The time is a position within the clip and
    // stays below its 0.4 s length even at pitch 2.
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60);  // pitch 2 loops the 0.4 s clip every 0.2 s
    EXPECT_TRUE(source->is_playing());
    EXPECT_LT(source->time(), 0.4f);
}

}  // namespace
}  // namespace engine
