#pragma once
// A character's own sounds (spawn, death, roll, hurt with a cool-down, skill
// sounds), played as one-shots on its spatial source, so sounds may overlap.
// The source takes the sound controller's music step as its volume and is
// listed among the scene's sources, so the music switch silences it too.
#include <memory>
#include <vector>

#include "battle/characters/character_base.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Game {

class CharacterAudio : public CharacterBase {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    Clip DeadAudio, SpawnAudio, RollAudio;
    std::vector<Clip> HurtAudioClips;
    float HurtTimeInterval = 1;  // seconds
    // Set in the template, else the source on the same object.
    engine::Handle<engine::AudioSource> audioSource;
    bool hurted = false;
    float timer = 0;

    void PlaySpawnAudio();
    void PlayDeadAudio();
    void PlayRollAudio();
    // A hurt sound unless one is cooling down.
    void PlayHitAudio();
    void PlayAudio(const Clip& clip);

    // Clips played so far, oldest first (for tests and the console).
    const std::vector<Clip>& Played() const { return played_; }

    static void describe(engine::TypeBuilder<CharacterAudio>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    void PlayOnce(const Clip& clip);
    std::vector<Clip> played_;
};

}  // namespace Game
