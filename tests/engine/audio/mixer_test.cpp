/*
 * Checks the gain arithmetic of the mixer and the falloff and pan returned by spatial_mix. Master
 * and group volumes multiply, so 0.5 * 0.4 gives 0.2, and a group volume of 2 counts as 1. Muting
 * brings the gain to zero.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"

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
    // The three settings are blend, min distance and max distance. Full 3-D gain is min /
    // distance: 10 / 20 = 0.5, and with max 40 a distance of 400 counts as 40, so 10 / 40 = 0.25.
    // Half blend averages that with the 2-D gain: 0.5 * 1 + 0.5 * 0.5 = 0.75.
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

}  // namespace
}  // namespace engine
