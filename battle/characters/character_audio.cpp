/*
 * Plays a character's sounds through one path, PlayOnce, which notes the clip and hands it to the
 * audio source found at creation. Hurt sounds are also limited by a flag and a timer: PlayHitAudio
 * sets them and the frame update clears the flag once the interval has passed.
 */
#include "battle/characters/character_audio.h"

#include "battle/characters/level_services.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/system/random.h"

namespace Game {

namespace {
// Keeps the list of played clips from growing without bound in a long run.
constexpr std::size_t kPlayedKept = 32;
}  // namespace

void CharacterAudio::on_create() {
    CharacterBase::on_create();
    if (audioSource.empty()) audioSource = get_component<engine::AudioSource>();
    if (engine::AudioSource* source = audioSource.get()) {
        source->set_volume(static_cast<float>(Services().MusicVolume()));
        Services().AddSceneSource(*source);
        source->set_spatial_blend(1);
        source->set_min_distance(10);
    }
}

// A clip is noted even when the character has no source. Dropping the oldest entry before adding
// keeps the list at 32 at most.
void CharacterAudio::PlayOnce(const Clip& clip) {
    if (!clip) return;
    if (played_.size() == kPlayedKept) played_.erase(played_.begin());
    played_.push_back(clip);
    if (engine::AudioSource* source = audioSource.get()) source->play_one_shot(clip);
}

void CharacterAudio::PlaySpawnAudio() { PlayOnce(SpawnAudio); }
void CharacterAudio::PlayDeadAudio() { PlayOnce(DeadAudio); }
void CharacterAudio::PlayRollAudio() { PlayOnce(RollAudio); }

// A call during the cool-down returns early and does not extend it. The cool-down starts even if
// there are no hurt clips.
void CharacterAudio::PlayHitAudio() {
    if (hurted) return;
    if (!HurtAudioClips.empty()) {
        engine::Random& random = engine::shared_random();
        random.seed_from_millisecond();
        PlayOnce(
            HurtAudioClips[static_cast<std::size_t>(random.range_int(0, static_cast<int>(HurtAudioClips.size())))]);
    }
    hurted = true;
    timer = 0;
}

// The volume is read again here, while the other sounds use whatever the source was last set to.
void CharacterAudio::PlayAudio(const Clip& clip) {
    if (engine::AudioSource* source = audioSource.get())
        source->set_volume(static_cast<float>(Services().MusicVolume()));
    PlayOnce(clip);
}

void CharacterAudio::on_update() {
    if (!hurted) return;
    timer += time().delta_time();
    // The comparison is strict: with an interval of 1 and frames of 0.4 s, the timer reads 0.4,
    // 0.8, 1.2, and the third frame allows the next hurt sound.
    if (timer > HurtTimeInterval) hurted = false;
}

void CharacterAudio::describe(engine::TypeBuilder<CharacterAudio>& t) {
    t.base<CharacterBase>()
        .field("DeadAudio", &CharacterAudio::DeadAudio)
        .field("SpawnAudio", &CharacterAudio::SpawnAudio)
        .field("RollAudio", &CharacterAudio::RollAudio)
        .field("HurtAudioClips", &CharacterAudio::HurtAudioClips)
        .field("HurtTimeInterval", &CharacterAudio::HurtTimeInterval)
        .field("audioSource", &CharacterAudio::audioSource);
}

}  // namespace Game
