// Spawn-in, the renderer's highlight, the hurt sound and the removal of the dead.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/characters/character_audio.h"
#include "battle/characters/character_despawn.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_spawn.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/pools.h"
#include "tests/battle/support/character_fixture.h"

namespace Game::testing {
namespace {

// The clip is built in memory, so the audio test needs no asset on disk; the name only tells one
// clip from another.
std::shared_ptr<engine::AudioClip> Beep(const std::string& name) {
    // A 16-bit mono WAV of 8 silent samples.
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The bytes are put out low byte first, as the WAV format asks, whatever the byte order of the
    // machine.
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The sizes must agree with the samples: 8 samples of 2 bytes give 16 data bytes, and the RIFF
    // size counts 36 header bytes plus those 16. The byte rate is 22050 samples times 2 bytes,
    // 44100. Changing the sample count means changing both sizes and the zero fill together.
    std::string wav = "RIFF" + u32(36 + 16) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
                      u16(2) + u16(16) + "data" + u32(16) + std::string(16, '\0');
    return engine::AudioClip::from_memory(wav, name);
}

TEST(CharacterSpawn, SixtyFramesOfSpawnInAtSixtyFps) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    int pre = 0, post = 0;
    std::vector<float> spawning;
    h.characterSpawn->OnPreSpawn.add([&] { ++pre; });
    h.characterSpawn->OnPostSpawn.add([&] { ++post; });
    // Each value is kept, not just a count, because the first one must be exactly 0.
    h.characterSpawn->OnSpawning.add([&](float t) { spawning.push_back(t); });
    w.Run(2);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(post, 1);
    ASSERT_FALSE(spawning.empty());
    EXPECT_EQ(spawning.front(), 0.0f);
    // One frame either way is allowed around 60, so rounding in the summed frame times does not
    // fail the test.
    EXPECT_GE(spawning.size(), 59u);
    EXPECT_LE(spawning.size(), 61u);
}

TEST(CharacterSpawn, ADeathDuringTheSpawnStopsIt) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    int post = 0, spawning = 0;
    h.characterSpawn->OnPostSpawn.add([&] { ++post; });
    h.characterSpawn->OnSpawning.add([&](float) { ++spawning; });
    w.Run(0.5f);
    // The count is taken just before the kill, so a single further OnSpawning call would show as a
    // difference. The run after it is long enough for the rest of the spawn-in to have finished.
    const int before = spawning;
    h.Hurt(nullptr, 500, false, false);
    w.Run(1);
    EXPECT_EQ(spawning, before);
    EXPECT_EQ(post, 0);
}

TEST(CharacterRenderer, ASecondHurtRestartsTheHighlight) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterRenderer& r = *h.characterRenderer;
    w.Frames(1);
    r.SetHurt();
    w.Run(0.1f);
    r.SetHurt();
    // This is 0.25 s after the first hurt but only 0.15 s after the second. The highlight is still
    // on here and off 0.25 s after the second hurt, so it can only have lasted because the second
    // call restarted its time.
    w.Run(0.15f);
    EXPECT_TRUE(r.hurted);
    w.Run(0.1f);
    EXPECT_FALSE(r.hurted);
}

TEST(CharacterRenderer, ShadowAndSelection) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    CharacterRenderer& r = *h.characterRenderer;
    r.ShowShadow(false);
    EXPECT_FALSE(h.object().find("Shadow")->active_self());
    r.ShowShadow(true);
    EXPECT_TRUE(h.object().find("Shadow")->active_self());
    r.SetSelectedMaterial(true);
    EXPECT_TRUE(r.selected);
    r.renderers.clear();  // without renderers nothing changes
    r.SetSelectedMaterial(false);
    EXPECT_TRUE(r.selected);
}

TEST(CharacterAudio, HurtSoundsCoolDown) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Hero, 1000, CharacterTeam::Team1);
    CharacterAudio& a = *h.characterAudio;
    // Two clips are given, and the test counts plays only, so it does not depend on which clip is
    // picked.
    a.HurtAudioClips = {Beep("ouch1"), Beep("ouch2")};
    w.Frames(1);
    h.Hurt(nullptr, 1, false, false);
    w.Run(0.5f);
    h.Hurt(nullptr, 1, false, false);
    EXPECT_EQ(a.Played().size(), 1u);
    // The third hurt comes 1.2 s after the first, past the cooldown; the one at 0.5 s was still
    // inside it and stayed silent.
    w.Run(0.7f);
    h.Hurt(nullptr, 1, false, false);
    EXPECT_EQ(a.Played().size(), 2u);
}

TEST(CharacterDespawn, ADeadMonsterSinksAndGoesOnTime) {
    CharacterWorld w;
    CharacterHealth& h = w.Spawn({0, 0, 0}, RoleType::Monster);
    h.BodyType = GameClient::BodyType::Stone;
    w.Frames(2);
    // The handle turns false once the object is destroyed. The reference h does not, so after the
    // last run only the handle may be read.
    engine::Handle<engine::Object> monster(&h.object());
    const float y = h.Position().y;
    h.Hurt(nullptr, 500, false, true);
    ASSERT_EQ(w.level->deadEffects.size(), 1u);
    EXPECT_EQ(w.level->deadEffects[0], "1 crit");
    EXPECT_FALSE(h.object().find("Shadow")->active_self());
    EXPECT_TRUE(h.characterDespawn->flying);  // a critical kill throws a monster back
    w.Run(0.4f);
    EXPECT_NEAR(h.Position().y, y, 1e-3f);  // DelayTime 0.5 s before sinking
    w.Run(0.6f);
    ASSERT_TRUE(monster);
    EXPECT_LT(h.Position().y, y - 0.3f);
    // In all 1.55 s have passed since the kill, just beyond the 1.5 s, while the check before it
    // at 1.0 s still finds the monster sinking.
    w.Run(0.55f);  // DelayTime + DestroyTime = 1.5 s
    EXPECT_FALSE(monster);
}

TEST(CharacterDespawn, AHundredSpawnAndKillCyclesLeaveNothingBehind) {
    CharacterWorld w;
    w.Frames(1);
    auto cycle = [&] {
        CharacterHealth& h = w.Spawn({2, 0, 2}, RoleType::Monster);
        CharacterManager::EnemySpawn(&h);
        w.Frames(3);
        h.Hurt(nullptr, 500, false, false);
        CharacterManager::EnemyDead(&h);
        // This outlasts the 1.5 s removal, so a cycle ends with its monster destroyed.
        w.Run(1.6f);
    };
    cycle();
    w.Run(1.2f);  // the first damage texts have gone back to their pool
    const std::size_t objects = w.world->object_count();
    // Live handles are counted besides objects, since a leaked handle entry would not show in the
    // object count.
    const std::size_t handles = engine::detail::handle_table.live_count();
    for (int i = 0; i < 100; ++i) cycle();
    // The same wait as before the baseline, so that texts still on show do not count as leftovers.
    w.Run(1.2f);
    EXPECT_EQ(w.world->object_count(), objects);
    EXPECT_EQ(engine::detail::handle_table.live_count(), handles);
    EXPECT_TRUE(CharacterManager::Enemies.empty());
}

}  // namespace
}  // namespace Game::testing
