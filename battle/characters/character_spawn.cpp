/*
 * Times a character's spawn-in from frame deltas and reports its progress through events.
 */
#include "battle/characters/character_spawn.h"

#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"

namespace Game {

void CharacterSpawn::on_start() {
    OnPreSpawn.invoke();
    spawned = false;
}

void CharacterSpawn::on_update() {
    if (spawned || !IsAlive()) return;
    // Raised before the timer advances, so listeners first receive 0, even when SpawnTime is 0.
    OnSpawning.invoke(spawnTimer);
    spawnTimer += time().delta_time();
    if (spawnTimer > SpawnTime) {
        OnPostSpawn.invoke();
        spawned = true;
        spawnTimer = 0;
    }
}

void CharacterSpawn::describe(engine::TypeBuilder<CharacterSpawn>& t) {
    t.base<CharacterBase>().field("SpawnTime", &CharacterSpawn::SpawnTime);
}

}  // namespace Game
