#include "level/pickups/destructiable_obj.h"

#include "battle/characters/character_health.h"
#include "client/data/hero_info.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/type_registry.h"
#include "level/game/game_manager.h"
#include "level/pickups/clip_calls.h"

namespace Games {

void DestructiableObj::on_create() {
    Init();
    FindClipPlayer(*this, animation);
    if (!agent) agent = get_component<engine::NavMeshAgent>();
    if (!collider) collider = get_component<engine::CapsuleCollider>();
    // Others walk around it.
    if (engine::NavMeshAgent* a = agent.get()) a->set_avoidance_priority(0);
    if (characterHealth) {
        death_ = characterHealth->OnDead.subscribe([this](Game::CharacterBase* murderer) { OnDead(murderer); });
        characterHealth->IsAlive = true;
    }
    FindRecord(false);
}

void DestructiableObj::FindRecord(bool report) {
    if (!characterHealth || characterHealth->HeroInfo) return;
    if (HeroID != 0) characterHealth->HeroInfo = GameClient::HeroInfo::FromId(HeroID, 1);
    if (!characterHealth->HeroInfo && report)
        engine::log::warning("[Game] " + object().name() + ": no hero row " + std::to_string(HeroID) +
                             "; its death yields nothing");
}

void DestructiableObj::OnDead(Game::CharacterBase* /*murderer*/) {
    // Every later hit raises the death again: only the first one counts.
    if (destroyed_) return;
    destroyed_ = true;
    // Made in code, the component may have had its row set after creation,
    // or the scene was built before the client read its tables.
    FindRecord(true);
    PlayClip(animation, deadAnimation);
    if (engine::NavMeshAgent* a = agent.get()) a->set_enabled(false);
    if (engine::CapsuleCollider* c = collider.get()) c->set_enabled(false);
    if (characterHealth) characterHealth->IsAlive = false;
    GameManager* manager = GameManager::Ins();
    GameLevelMode* mode = manager ? manager->GetGameMode<GameLevelMode>() : nullptr;
    if (mode) mode->OnEnemyDead(this);
}

// The clip player is the one on the object: its type cannot be named beside
// the physics types here.
void DestructiableObj::describe(engine::TypeBuilder<DestructiableObj>& t) {
    t.base<Game::CharacterBase>()
        .field("deadAnimation", &DestructiableObj::deadAnimation)
        .field("agent", &DestructiableObj::agent)
        .field("collider", &DestructiableObj::collider)
        .field("HeroID", &DestructiableObj::HeroID);
}

}  // namespace Games
