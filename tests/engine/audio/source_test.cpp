/*
 * Tests AudioSource as a component in a stepped World, where playback time, gain and pan are
 * brought up to date by world.step. The fixture installs the audio system, then creates one
 * speaker object with a source on it. Each test runs with the dummy driver and with no device, and
 * must give the same results in both. Clips are looked up by resource name, so the generated
 * sounds have to be present.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

class Source : public ::testing::TestWithParam<AudioDevice::Mode> {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // The initializers run in member order: the world first, then the audio system installed into
    // it, then the speaker created in it. The source is added last, when audio is already
    // installed. Both references point to things obtained from world, so they are valid only as
    // long as it lives.
    Source() : audio(install_audio(world, GetParam())), speaker(world.create_object("Speaker")) {
        source = &speaker.add_component<AudioSource>();
    }

    // Steps whole frames and rounds up; the 1e-6 margin absorbs float drift. run(kFrame) is
    // exactly one step, which the gain tests use to refresh the values they read.
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) world.step(kFrame);
    }

    World world;
    AudioSystem& audio;
    Object& speaker;
    AudioSource* source = nullptr;
};

TEST_P(Source, PlaysForTheClipLengthInEngineTime) {
    ASSERT_TRUE(source->set_clip("Audio_Buy"));  // 0.4 s
    source->play();
    world.time().set_time_scale(0);  // sound follows real time, not game time
    run(0.3f);
    EXPECT_TRUE(source->is_playing());
    EXPECT_NEAR(source->time(), 0.3f, 0.03f);
    // 0.45 s in total, past the 0.4 s clip, although game time has stood still throughout.
    run(0.15f);
    EXPECT_FALSE(source->is_playing());
}

TEST_P(Source, OneShotsAndLoops) {
    source->set_clip("Audio_CommonButton");  // 0.06 s
    source->set_loop(true);
    source->play();
    EXPECT_TRUE(source->play_one_shot("Audio_Buy"));
    // By now the 0.4 s one-shot is over and the 0.06 s clip has gone round several times, so only
    // the loop can still be playing.
    run(0.5f);
    EXPECT_TRUE(source->is_playing());
    source->stop();
    EXPECT_FALSE(source->is_playing());
}

TEST_P(Source, MissingSoundsLogAndPlayNothing) {
    LogCapture cap;
    EXPECT_FALSE(source->set_clip("No_Such_Sound"));
    EXPECT_TRUE(cap.contains("[Audio] sound 'No_Such_Sound' not found (source 'Speaker')"));
    // The failed set_clip left the source without a clip. Playing then logs a message of its own
    // naming the object, and does not throw.
    source->play();
    EXPECT_TRUE(cap.contains("[Audio] source 'Speaker' has no clip to play"));
    EXPECT_FALSE(source->play_one_shot("No_Such_Sound"));
    run(0.1f);
    EXPECT_FALSE(source->is_playing());
}

TEST_P(Source, PlaysOnAwakeAndStopsWhenDisabled) {
    Object& emitter = world.create_object("Emitter");
    // Deactivated before the source is added, which leaves time to set the clip. Activation is
    // then what starts the sound, with no call to play and play_on_awake left at its default.
    emitter.set_active(false);
    auto& s = emitter.add_component<AudioSource>();
    s.set_clip("Audio_Buy");
    EXPECT_FALSE(s.is_playing());
    emitter.set_active(true);
    EXPECT_TRUE(s.is_playing());
    // Deactivating must stop the sound at once; no step is run in between.
    emitter.set_active(false);
    EXPECT_FALSE(s.is_playing());
}

TEST_P(Source, GainFollowsVolumeGroupAndDistance) {
    Object& ear = world.create_object("Ear");
    source->set_clip("Audio_Buy");
    source->set_loop(true);
    source->set_volume(0.8f);
    source->play();
    run(kFrame);
    EXPECT_NEAR(source->gain(), 0.8f, 1e-5);  // no listener: heard where it is

    ear.add_component<AudioListener>();
    source->set_spatial_blend(1);
    source->set_min_distance(10);
    speaker.transform().set_position({20, 0, 0});  // to the listener's right, twice the min distance
    // The source was never given a group, so this also shows that Effects is the default.
    audio.mixer().set_group_volume(AudioGroup::Effects, 0.5f);
    run(kFrame);
    // Volume 0.8, group 0.5 and distance falloff 10 / 20 = 0.5 multiply to 0.2. The pan is fully
    // right because the blend is 1 and the source lies straight along x.
    EXPECT_NEAR(source->gain(), 0.8f * 0.5f * 0.5f, 1e-5);
    EXPECT_NEAR(source->pan(), 1.0f, 1e-5);

    // Music is at full volume, so the zero below can come only from the mute, not from the group.
    source->set_group(AudioGroup::Music);  // the music volume is still 1
    source->set_mute(true);
    run(kFrame);
    EXPECT_EQ(source->gain(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Source, ::testing::Values(AudioDevice::Mode::Open, AudioDevice::Mode::Silent),
                         [](const auto& info) {
                             return info.param == AudioDevice::Mode::Open ? std::string("DummyDriver")
                                                                          : std::string("NoDevice");
                         });

}  // namespace
}  // namespace engine
