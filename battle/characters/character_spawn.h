#pragma once
// The spawn-in phase of a character: PreSpawn when it starts, Spawning with
// the elapsed time on every frame of the phase, PostSpawn once when SpawnTime
// has passed. The phase runs once in a character's life and stops for good
// when the character dies during it. Level play's spawn effects listen.
#include "battle/characters/character_base.h"
#include "engine/events/event.h"

namespace Game {

class CharacterSpawn : public CharacterBase {
public:
    float SpawnTime = 0;  // seconds
    engine::Event<void()> OnPostSpawn;
    engine::Event<void()> OnPreSpawn;
    engine::Event<void(float)> OnSpawning;
    float spawnTimer = 0;
    bool spawned = false;

    static void describe(engine::TypeBuilder<CharacterSpawn>& t);

protected:
    void on_start() override;
    void on_update() override;
};

}  // namespace Game
