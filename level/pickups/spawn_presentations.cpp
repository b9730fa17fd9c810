/*
 * Hides and disables an enemy while it spawns, animates its arrival, then gives everything back.
 * SpawnBase subscribes to the three events of CharacterSpawn and forwards them to virtual methods,
 * so the presentation on the object decides what is seen. The base steps switch the character's
 * parts off and on, and the derived kinds add alpha, movement, an effect or an animation around
 * them. Where a kind moves the enemy, the order against the base call matters: switch off before
 * leaving the spawn point, return to it before switching on.
 */
#include "level/pickups/spawn_presentations.h"

#include "battle/characters/character_audio.h"
#include "battle/characters/character_health.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_renderer.h"
#include "battle/characters/character_spawn.h"
#include "battle/characters/character_state.h"
#include "battle/combat/character_attack.h"
#include "battle/skills/pool.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

// --- common steps ---

void SpawnBase::on_create() {
    // Handles already set are kept; only empty ones are looked up on the same object.
    if (!characterSpawn) characterSpawn = get_component<Game::CharacterSpawn>();
    if (!collider) collider = get_component<engine::Collider>();
    if (!enemy) enemy = get_component<Game::CharacterBase>();
    if (Game::CharacterSpawn* s = characterSpawn.get()) {
        // The handlers call virtual methods, so one subscription made here reaches the override of
        // the derived kind. Without a CharacterSpawn nothing is subscribed and none of the three
        // steps is called from here.
        pre_ = s->OnPreSpawn.subscribe([this] { OnPreSpawn(); });
        during_ = s->OnSpawning.subscribe([this](float elapsed) { OnSpawning(elapsed); });
        post_ = s->OnPostSpawn.subscribe([this] { OnPostSpawn(); });
    }
}

Game::CharacterSpawn* SpawnBase::Spawn() const { return characterSpawn.get(); }

// May be 0, so code that divides by it has to test it first, as the fade, raise and drop kinds do.
float SpawnBase::SpawnTime() const {
    const Game::CharacterSpawn* s = characterSpawn.get();
    return s ? s->SpawnTime : 0.0f;
}

float SpawnBase::FrameTime() const { return time().delta_time(); }

// The counterpart of OnPostSpawn: what is switched off here is switched on there, so a part added
// to one belongs in the other too. Each part is tested on its own, because a character may lack
// some of them.
void SpawnBase::OnPreSpawn() {
    Game::CharacterSpawn* c = Spawn();
    if (!c) return;
    if (c->characterRenderer) {
        c->characterRenderer->CloseOutLine();
        c->characterRenderer->ShowShadow(false);
    }
    if (c->characterAttack) c->characterAttack->UseAi = false;
    if (c->characterMove) c->characterMove->DisableAgent();
    if (c->characterHealth) c->characterHealth->HideHud();
    if (engine::Collider* body = collider.get()) body->set_enabled(false);
    if (c->characterAudio) c->characterAudio->PlaySpawnAudio();
}

void SpawnBase::OnSpawning(float /*elapsed*/) {}

// Without a CharacterSpawn this returns before the collider too, just as OnPreSpawn does, so the
// pair stays balanced.
void SpawnBase::OnPostSpawn() {
    Game::CharacterSpawn* c = Spawn();
    if (!c) return;
    if (c->characterRenderer) {
        c->characterRenderer->OpenOutLine();
        c->characterRenderer->ShowShadow(true);
    }
    if (c->characterAttack) c->characterAttack->UseAi = true;
    if (c->characterMove) c->characterMove->EnableAgent();
    if (c->characterHealth) c->characterHealth->ShowHud();
    if (engine::Collider* body = collider.get()) body->set_enabled(true);
}

void SpawnBase::describe(engine::TypeBuilder<SpawnBase>& t) {
    t.field("characterSpawn", &SpawnBase::characterSpawn).field("collider", &SpawnBase::collider);
}

// --- fade in ---

void FadeInSpawn::OnPreSpawn() {
    SpawnBase::OnPreSpawn();
    if (Game::CharacterSpawn* c = Spawn(); c && c->characterRenderer) c->characterRenderer->SetAplha(0);
}

// Alpha is the share of the spawn-in time that has passed: 0.5 s of 2 s gives 0.25. A time of 0
// gives full alpha at once instead of a division by zero.
void FadeInSpawn::OnSpawning(float elapsed) {
    SpawnBase::OnSpawning(elapsed);
    const float total = SpawnTime();
    if (Game::CharacterSpawn* c = Spawn(); c && c->characterRenderer)
        c->characterRenderer->SetAplha(total > 0 ? elapsed / total : 1.0f);
}

void FadeInSpawn::OnPostSpawn() {
    SpawnBase::OnPostSpawn();
    // The last spawning frame stops short of the whole time.
    if (Game::CharacterSpawn* c = Spawn(); c && c->characterRenderer) c->characterRenderer->SetAplha(1);
}

void FadeInSpawn::describe(engine::TypeBuilder<FadeInSpawn>& t) { t.base<SpawnBase>(); }

// --- raise ---

void RaiseSpawn::OnPreSpawn() {
    SpawnBase::OnPreSpawn();
    engine::Transform& t = transform();
    // Read before the move, since OnPostSpawn puts the enemy back exactly here. The base call has
    // already disabled the agent, so it does not act on the position set below.
    start_ = t.position();
    t.set_position(start_ - engine::Vector3{0, DownHeight, 0});
    const float total = SpawnTime();
    // The speed that covers the depth in the spawn-in time: 10 m in 2 s gives 5 m/s. With no time
    // the enemy does not rise by steps, and OnPostSpawn alone lifts it.
    speed = total > 0 ? DownHeight / total : 0.0f;
}

void RaiseSpawn::OnSpawning(float elapsed) {
    SpawnBase::OnSpawning(elapsed);
    engine::Transform& t = transform();
    // Adds one frame's share to the current position, so the pace does not depend on the frame
    // rate: at 5 m/s a frame of 0.02 s lifts it 0.1 m.
    t.set_position(t.position() + engine::Vector3{0, speed * FrameTime(), 0});
}

void RaiseSpawn::OnPostSpawn() {
    // Frame steps add up to about the whole height; the enemy ends on its spawn point.
    transform().set_position(start_);
    // Called after the position is restored, so the agent and the collider come back on at the
    // spawn point and not slightly below it.
    SpawnBase::OnPostSpawn();
}

void RaiseSpawn::describe(engine::TypeBuilder<RaiseSpawn>& t) {
    t.base<SpawnBase>().field("DownHeight", &RaiseSpawn::DownHeight);
}

// --- drop ---

void DropSpawn::OnPreSpawn() {
    SpawnBase::OnPreSpawn();
    engine::Transform& t = transform();
    start_ = t.position();
    t.set_position(start_ + engine::Vector3{0, Height, 0});
    const float total = SpawnTime();
    // Kept positive and subtracted in OnSpawning: 5 m in 2 s gives 2.5 m/s downwards.
    DropSpeed = total > 0 ? Height / total : 0.0f;
}

void DropSpawn::OnSpawning(float elapsed) {
    SpawnBase::OnSpawning(elapsed);
    engine::Transform& t = transform();
    t.set_position(t.position() - engine::Vector3{0, DropSpeed * FrameTime(), 0});
}

void DropSpawn::OnPostSpawn() {
    // Removes the rounding left by the frame steps before the base call turns the agent and the
    // collider on again.
    transform().set_position(start_);
    SpawnBase::OnPostSpawn();
}

void DropSpawn::describe(engine::TypeBuilder<DropSpawn>& t) { t.base<SpawnBase>().field("Height", &DropSpawn::Height); }

// --- effect ---

void EffectSpawn::TakeEffect() {
    // Without a template `go` stays empty, and OnPostSpawn then has nothing to return.
    if (!Effect) return;
    engine::Transform& made = Game::Pool::SpawnEffect(*Effect, transform().position(), engine::Quaternion::identity());
    go = engine::Handle<engine::Object>(made.object());
    // Stored together with the handle: the handle names the object, the life tells whether it is
    // still the same use of it.
    life_ = world().pools().life_of(made.object());
}

void EffectSpawn::OnPreSpawn() {
    SpawnBase::OnPreSpawn();
    // Has to come before TakeEffect; clearing it afterwards would lose the effect just taken, and
    // OnPostSpawn could not return it.
    go = {};
    if (!Delay) TakeEffect();
    delayed = false;
    timer = 0;
}

void EffectSpawn::OnSpawning(float elapsed) {
    SpawnBase::OnSpawning(elapsed);
    if (!Delay || delayed) return;
    // Counts up frame by frame until it passes DelayTime; `delayed` then keeps a second effect
    // from being taken. If the spawn-in ends before that, no effect is shown.
    timer += FrameTime();
    if (timer > DelayTime) {
        TakeEffect();
        delayed = true;
        timer = 0;
    }
}

void EffectSpawn::OnPostSpawn() {
    SpawnBase::OnPostSpawn();
    engine::Object* effect = go.get();
    // Dropped whatever the check below decides, so this spawn-in's effect is not returned twice.
    go = {};
    // Only the life this spawn-in took: the pool may have handed the object on.
    if (effect && world().pools().is_spawned(*effect) && world().pools().life_of(*effect) == life_)
        world().pools().despawn(*effect);
}

void EffectSpawn::describe(engine::TypeBuilder<EffectSpawn>& t) {
    t.base<SpawnBase>()
        .field("Delay", &EffectSpawn::Delay)
        .field("DelayTime", &EffectSpawn::DelayTime)
        .field("Effect", &EffectSpawn::Effect);
}

// --- animation ---

void AnimationSpawn::OnPreSpawn() {
    SpawnBase::OnPreSpawn();
    // Without Delay the timer and the flag are left as they are, because OnSpawning returns on
    // !Delay before it reads them.
    if (!Delay) {
        if (Game::CharacterSpawn* c = Spawn(); c && c->characterState) c->characterState->PlaySpawnAnimation();
    } else {
        timer = 0;
        delayed = false;
    }
}

// Plays the animation once, in the first frame in which the summed frame times exceed DelayTime.
void AnimationSpawn::OnSpawning(float /*elapsed*/) {
    if (!Delay || delayed) return;
    timer += FrameTime();
    if (timer > DelayTime) {
        if (Game::CharacterSpawn* c = Spawn(); c && c->characterState) c->characterState->PlaySpawnAnimation();
        delayed = true;
    }
}

void AnimationSpawn::describe(engine::TypeBuilder<AnimationSpawn>& t) {
    t.base<SpawnBase>().field("Delay", &AnimationSpawn::Delay).field("DelayTime", &AnimationSpawn::DelayTime);
}

}  // namespace Games
