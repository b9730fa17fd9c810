/*
 * Exercises playback from the bottom up: the play head's clock arithmetic, clip loading, then
 * AudioPlayback on an AudioDevice. Time moves through the steps handed to advance and update, and
 * no test sleeps. The Playback suite runs each case once with the dummy driver and once without a
 * device, and expects the same answers from both. The device tests at the end cover the ways a
 * device can end up silent. The generated WAV files must exist before these tests run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_playback.h"
#include "engine/audio/play_head.h"
#include "engine/base/log.h"
#include "tests/support/test_paths.h"

namespace engine {
namespace {

// Clips come from the generated resources folder, so their lengths are known and the timing checks
// can rely on them.
std::filesystem::path generated(const std::string& name) {
    return test::generated_dir() / "resources" / (name + ".wav");
}

TEST(PlayHead, Timing) {
    struct Case {
        const char* name;
        float length;
        bool loop;
        float pitch;
        float steps[3];
        bool playing;
        float time;
    };
    // Every row takes all three steps, so unused ones are advance(0) and must change nothing.
    // Looping keeps the remainder: 0.7 + 0.7 = 1.4 wraps to 0.4, and 10.25 drops ten whole loops
    // to 0.25. Pitch scales the step, so two steps of 0.3 at pitch 2 cover 1.2 and pass the end. A
    // head that has ended reads time 0, and a zero length ends even when looping, as there is
    // nothing to wrap around.
    const Case cases[] = {
        {"before the end", 1.0f, false, 1, {0.4f, 0.5f, 0}, true, 0.9f},
        {"ends at its length", 1.0f, false, 1, {0.4f, 0.6f, 0}, false, 0},
        {"one large step ends it", 1.0f, false, 1, {5.0f, 0, 0}, false, 0},
        {"loops wrap", 1.0f, true, 1, {0.7f, 0.7f, 0}, true, 0.4f},
        {"loops survive large steps", 1.0f, true, 1, {10.25f, 0, 0}, true, 0.25f},
        {"pitch 2 is twice as fast", 1.0f, false, 2, {0.3f, 0.3f, 0}, false, 0},
        {"zero length ends at once", 0.0f, false, 1, {0.01f, 0, 0}, false, 0},
        {"zero length loop ends too", 0.0f, true, 1, {0.01f, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        PlayHead head;
        head.start(c.length, c.loop, c.pitch);
        for (float dt : c.steps) head.advance(dt);
        EXPECT_EQ(head.playing(), c.playing) << c.name;
        EXPECT_NEAR(head.time(), c.time, 1e-4) << c.name;
    }
}

TEST(PlayHead, PauseHoldsTime) {
    PlayHead head;
    head.start(1.0f, false);
    head.advance(0.3f);
    head.pause();
    // False because a paused head ignores the step; a running one would have passed its end with 5
    // s.
    EXPECT_FALSE(head.advance(5.0f));
    EXPECT_TRUE(head.paused());
    EXPECT_NEAR(head.time(), 0.3f, 1e-5);
    head.resume();
    // The time held at 0.3 plus 0.8 passes the length of 1, so this call returns true. The next
    // one finds the head already stopped and returns false.
    EXPECT_TRUE(head.advance(0.8f));  // reports the end once
    EXPECT_FALSE(head.advance(0.8f));
}

TEST(AudioClip, MissingOrBrokenFilesLogAndGiveNothing) {
    {
        LogCapture cap;
        EXPECT_EQ(AudioClip::load(test::source_dir() / "assets" / "no-such-sound.wav"), nullptr);
        EXPECT_TRUE(cap.contains("[Audio] cannot read sound"));
    }
    // These cover empty data, a RIFF/WAVE header with junk behind it, an OGG signature with no
    // stream, and bytes with no known signature. All must end in the same log line and a null
    // clip.
    const char* broken[] = {"", "RIFF....WAVEjunk", "OggS not really", "plain text"};
    for (const char* bytes : broken) {
        LogCapture cap;
        EXPECT_EQ(AudioClip::from_memory(bytes, "broken"), nullptr) << bytes;
        EXPECT_TRUE(cap.contains("[Audio] 'broken' is not a WAV or OGG sound")) << bytes;
    }
}

// Ties the sound list to the generated files: each listed name must load as a clip that bears this
// name. An empty list fails first, since the loop would otherwise pass without checking anything.
TEST(AudioClip, EveryListedSoundWasGenerated) {
    auto list = nlohmann::json::parse(test::read_file(test::source_dir() / "assets" / "audio" / "sounds.json"));
    ASSERT_FALSE(list["sounds"].empty());
    for (const auto& entry : list["sounds"]) {
        std::string name = entry["name"];
        auto clip = AudioClip::load(generated(name));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        // The duration is optional in the list. Entries without one are still required to have a
        // length above zero.
        if (entry.contains("duration")) {
            EXPECT_NEAR(clip->length(), entry["duration"].get<float>(), 1e-3) << name;
        }
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

// The same behaviour with the dummy driver and with no device at all.
class Playback : public ::testing::TestWithParam<AudioDevice::Mode> {
protected:
    // The last argument 0 keeps a driver already set in the environment. This runs before the
    // first fixture is built, so the variable is in place when the device opens.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    Playback() : device(GetParam()), playback(device) {
        click = AudioClip::load(generated("Audio_CommonButton"));  // 0.06 s
        buy = AudioClip::load(generated("Audio_Buy"));             // 0.4 s
    }

    // Runs `seconds` of 60 Hz frames.
    void run(float seconds) {
        // Adding 1/60 repeatedly drifts a little, and the 1e-6 margin keeps that from causing one
        // extra frame. Other lengths round up to whole frames: 0.35 s is 21 frames, 0.05 s is 3.
        for (float t = 0; t < seconds - 1e-6f; t += 1.0f / 60) playback.update(1.0f / 60, 1, 0);
    }

    // Declaration order matters: playback is constructed from device, so device must come first,
    // and it is then also destroyed after playback.
    AudioDevice device;
    AudioPlayback playback;
    std::shared_ptr<AudioClip> click, buy;
};

TEST_P(Playback, DeviceStateMatchesTheMode) { EXPECT_EQ(device.is_open(), GetParam() == AudioDevice::Mode::Open); }

TEST_P(Playback, IsPlayingEndsAfterTheClipLength) {
    playback.set_clip(buy);
    ASSERT_TRUE(playback.play());
    EXPECT_TRUE(playback.is_playing());
    run(0.35f);
    EXPECT_TRUE(playback.is_playing());
    // The tolerance is a little more than one frame of 1/60 s, about 0.0167.
    EXPECT_NEAR(playback.time(), 0.35f, 0.02f);
    // Brings the total to 0.45 s, past the 0.4 s clip. Once ended, time reads exactly 0 instead of
    // staying at the end.
    run(0.1f);
    EXPECT_FALSE(playback.is_playing());
    EXPECT_EQ(playback.time(), 0.0f);
}

TEST_P(Playback, LoopKeepsPlaying) {
    playback.set_clip(click);
    playback.set_loop(true);
    playback.play();
    run(1.0f);
    EXPECT_TRUE(playback.is_playing());
    EXPECT_LT(playback.time(), click->length());
    playback.set_loop(false);  // finishes the loop it is in
    // At most one clip length of 0.06 s is left in the current loop, so 0.1 s is enough to reach
    // its end.
    run(0.1f);
    EXPECT_FALSE(playback.is_playing());
}

TEST_P(Playback, OneShotsOverlapAndEndOnTheirOwn) {
    playback.play_one_shot(buy);
    run(0.2f);
    playback.play_one_shot(buy);
    EXPECT_TRUE(playback.is_playing());
    run(0.3f);  // the first ended at 0.4 s, the second plays until 0.6 s
    EXPECT_TRUE(playback.is_playing());
    // The total is now 0.65 s, past the 0.6 s at which the second shot ends.
    run(0.15f);
    EXPECT_FALSE(playback.is_playing());
}

TEST_P(Playback, OneShotsDoNotDisturbTheClip) {
    playback.set_clip(buy);
    playback.set_loop(true);
    playback.play();
    playback.play_one_shot(click);
    // The 0.06 s one-shot is over by now, so is_playing speaks for the looping clip, whose time
    // must read 0.1 as if nothing had been played beside it.
    run(0.1f);
    EXPECT_TRUE(playback.is_playing());
    EXPECT_NEAR(playback.time(), 0.1f, 0.02f);
    playback.stop();  // stops both
    EXPECT_FALSE(playback.is_playing());
}

TEST_P(Playback, PauseHoldsEverything) {
    playback.set_clip(buy);
    playback.play();
    playback.play_one_shot(click);
    run(0.05f);
    playback.pause();
    // Paused counts as not playing, though the position is kept.
    EXPECT_FALSE(playback.is_playing());
    // Longer than both sounds, so either would have ended here had the pause not held it.
    run(1.0f);
    playback.unpause();
    EXPECT_TRUE(playback.is_playing());
    EXPECT_NEAR(playback.time(), 0.05f, 0.02f);
    // 0.05 + 0.4 = 0.45 s, past the end of the clip. A pause that lost the position would leave
    // the clip still playing at 0.4.
    run(0.4f);
    EXPECT_FALSE(playback.is_playing());
}

TEST_P(Playback, NoClipPlaysNothing) {
    EXPECT_FALSE(playback.play());
    // A null one-shot is accepted and ignored, and updating with nothing to play must work too.
    playback.play_one_shot(nullptr);
    EXPECT_FALSE(playback.is_playing());
    run(0.1f);
}

TEST_P(Playback, StartTimeSetBeforePlay) {
    playback.set_clip(buy);
    // Play must start from a time set beforehand: 0.3 + 0.15 passes the 0.4 s end, while a start
    // from 0 would still be playing.
    playback.set_time(0.3f);
    EXPECT_NEAR(playback.time(), 0.3f, 1e-5);
    playback.play();
    run(0.15f);
    EXPECT_FALSE(playback.is_playing());
}

INSTANTIATE_TEST_SUITE_P(Modes, Playback, ::testing::Values(AudioDevice::Mode::Open, AudioDevice::Mode::Silent),
                         [](const auto& info) {
                             return info.param == AudioDevice::Mode::Open ? std::string("DummyDriver")
                                                                          : std::string("NoDevice");
                         });

TEST(AudioDevice, SecondDeviceStaysSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice first;
    LogCapture cap;
    // Created after the capture, so that its own message is the one recorded.
    AudioDevice second;
    EXPECT_FALSE(second.is_open());
    // The message depends on the first device holding the audio. If that one failed to open, the
    // second is silent for another reason and only its closed state can be checked.
    if (first.is_open()) {
        EXPECT_TRUE(cap.contains("another audio device is open"));
    }
}

TEST(AudioDevice, UnusableDriverRunsSilently) {
    // Here the last argument is 1, because the dummy driver set by earlier tests must be replaced.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture cap;
    AudioDevice device;
    EXPECT_FALSE(device.is_open());
    EXPECT_TRUE(cap.contains("[Audio] no audio device"));
    AudioPlayback playback(device);
    playback.set_clip(AudioClip::load(generated("Audio_Buy")));
    playback.play();
    // Half of the 0.4 s clip, so playback must still be running: a device that failed to open
    // changes nothing about the timing.
    playback.update(0.2f, 1, 0);
    EXPECT_TRUE(playback.is_playing());
    // The other tests set the driver without overwriting, so a bad name left behind would stay in
    // force for them.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
