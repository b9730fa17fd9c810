/*
 * Takes a dead character off the scene over several frames. Despawn starts a single timer, the
 * frame update reads it for the delay, the sinking or fading and the fly-back, and Destroy ends
 * the removal. Cancel can stop it at any point before that and gives the agent back.
 */
#include "battle/characters/character_despawn.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/level_services.h"
#include "battle/characters/navmesh_agent_extension.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

void CharacterDespawn::Despawn(bool isCrit) {
    if (characterRenderer) {
        characterRenderer->ShowShadow(false);
        characterRenderer->CloseOutLine();
    }
    // The timer is started before the effect is chosen, so the early return for a hidden effect
    // still leaves the removal running.
    timerStarted = true;
    timer = 0;
    flying = false;
    // A sinking or flying body must not be held on the mesh by its agent.
    if (characterMove) characterMove->DisableAgent();
    if (characterHealth && characterHealth->RoleType == RoleType::Monster && isCrit) flying = true;
    if (!ShowDeadEffect) return;
    // An override without a template shows nothing; it does not fall back to the effect for the
    // body type.
    if (OverWriteDeadEffect) {
        if (DeadEffect) world().pools().get("Effect").spawn(*DeadEffect, Position(), engine::Quaternion::identity());
    } else if (characterHealth) {
        Services().ShowDeadEffect(characterHealth->BodyType, Position(), isCrit);
    }
}

// Does nothing when no removal is under way, so CharacterHealth::Revive can call it for any
// character that has this component.
void CharacterDespawn::Cancel() {
    if (!timerStarted) return;
    timerStarted = false;
    flying = false;
    timer = 0;
    if (characterRenderer) {
        characterRenderer->SetAplha(1);
        characterRenderer->ShowShadow(true);
    }
    if (characterMove) characterMove->EnableAgent();
}

void CharacterDespawn::Destroy() {
    if (characterHealth) characterHealth->DestroyHud();
    object().destroy();
}

void CharacterDespawn::on_update() {
    if (!timerStarted) return;
    const float dt = time().delta_time();
    timer += dt;
    // With DelayTime 1 and DestroyTime 2, the body sinks or fades between 1 s and 3 s, and the
    // first frame past 3 s destroys it. At SinkSpeed 1 it sinks about 2 metres.
    if (timer > DelayTime) {
        if (DespawningType == DespawnType::Sink) {
            transform().translate(engine::Vector3{0, -1, 0} * (SinkSpeed * dt), engine::Space::Self);
        } else if (DespawningType == DespawnType::FadeOut && characterRenderer) {
            // Runs from 0 to 1 over DestroyTime: at 2 s in the example above it is (2 - 1) / 2 =
            // 0.5. A DestroyTime of 0 takes the end of the curve instead of dividing by zero.
            const float t = DestroyTime > 0 ? (timer - DelayTime) / DestroyTime : 1.0f;
            characterRenderer->SetAplha(FadeOutCurve.evaluate(t));
        }
    }
    // Clearing the flag keeps Destroy from running again, and the return keeps the fly-back from
    // moving a destroyed object.
    if (timer > DelayTime + DestroyTime) {
        timerStarted = false;
        Destroy();
        return;
    }
    // The flight counts from the start of the removal, not from the end of DelayTime, so it can
    // overlap the sinking or fading.
    if (flying) {
        if (timer < FlyTime) {
            // A curve value of 1 with SpeedMutil 5 and a frame of 0.02 s moves the body 0.1
            // metres.
            const float s = SpeedCurve.evaluate(FlyTime > 0 ? timer / FlyTime : 1.0f) * SpeedMutil * dt;
            // Backward along its own axis, kept on the walkable mesh so a body never flies through a wall.
            const engine::Vector3 back = transform().forward() * -s;
            transform().set_position(NavmeshAgentExtension::MoveOnMesh(world(), Position(), back));
        } else {
            flying = false;
        }
    }
}

void CharacterDespawn::describe(engine::TypeBuilder<CharacterDespawn>& t) {
    t.base<CharacterBase>()
        .field("DespawningType", &CharacterDespawn::DespawningType)
        .field("Delay", &CharacterDespawn::Delay)
        .field("DelayTime", &CharacterDespawn::DelayTime)
        .field("DestroyTime", &CharacterDespawn::DestroyTime)
        .field("ShowDeadEffect", &CharacterDespawn::ShowDeadEffect)
        .field("OverWriteDeadEffect", &CharacterDespawn::OverWriteDeadEffect)
        .field("DeadEffect", &CharacterDespawn::DeadEffect)
        .field("FadeOutCurve", &CharacterDespawn::FadeOutCurve)
        .field("SinkSpeed", &CharacterDespawn::SinkSpeed)
        .field("FlyTime", &CharacterDespawn::FlyTime)
        .field("SpeedCurve", &CharacterDespawn::SpeedCurve)
        .field("SpeedMutil", &CharacterDespawn::SpeedMutil);
}

}  // namespace Game
