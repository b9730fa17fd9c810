#include "battle/summons/mine.h"

#include "battle/characters/level_services.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"

namespace Game {

void Mine::on_create() {
    // No role: a mine is no target of anyone.
    CharacterBase::on_create();
    exploded = true;
}

void Mine::on_start() {
    SkillCallCharacter::on_start();
    exploded = false;
}

void Mine::on_trigger_enter(engine::Collider& other) {
    if (!Services().GameStarted() || exploded || other.object().tag() != "Character") return;
    const CharacterBase* c = other.object().get_component<CharacterBase>();
    if (!c || SameTeamAsUser(*c)) return;
    Explode();
}

void Mine::Explode() {
    exploded = true;
    if (ExposionSkill) SpawnExplosion(*ExposionSkill, nullptr);
    object().destroy(kDestroyDelay);
}

void Mine::DestroySkill() {
    // A mine that already went off does not explode a second time.
    if (!exploded) Explode();
}

void Mine::describe(engine::TypeBuilder<Mine>& t) {
    t.base<SkillCallCharacter>().field("ExposionSkill", &Mine::ExposionSkill);
}

}  // namespace Game
