/*
 * Collects allied buff components with a sphere query on the character layer, then filters the
 * hits by team.
 */
#include "battle/buffs/buff_aura.h"

#include "battle/buffs/character_buff.h"
#include "battle/characters/character_health.h"
#include "battle/characters/level_services.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Game {

std::vector<CharacterBuff*> AlliesAround(CharacterBase& owner, float range) {
    std::vector<CharacterBuff*> out;
    if (!owner.characterHealth) return out;
    // Folds layer numbers from 32 up into the range of a 32-bit mask: 35 becomes 3.
    const int layer = Services().CharacterLayer() % 32;
    for (engine::Collider* collider :
         engine::Physics::of(owner.world()).overlap_sphere(owner.Position(), range, engine::layer_bit(layer))) {
        CharacterBase* c = collider->object().get_component<CharacterBase>();
        if (!c || !c->characterHealth || !c->characterBuff) continue;
        if (c->characterHealth->Team != owner.characterHealth->Team) continue;
        // Comparing transforms leaves the owner out whichever CharacterBase component of its
        // object the lookup returned.
        if (&c->transform() == &owner.transform()) continue;
        out.push_back(c->characterBuff);
    }
    return out;
}

}  // namespace Game
