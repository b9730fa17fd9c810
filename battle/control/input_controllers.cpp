/*
 * Polls the gamepad and the keyboard each frame and turns what they report into UIInterface orders
 * for hero index -1. Both updates do nothing until the level has started or when the world has no
 * input object. Whether a hero may obey is mostly decided in UIInterface, so a held control can
 * repeat its order every frame. The development keys bypass that path and act directly on the
 * enemy list and the world's time.
 */
#include "battle/control/input_controllers.h"

#include "battle/characters/character_health.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/level_services.h"
#include "battle/control/ui_interface.h"
#include "battle/skills/character_skill.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

namespace {
constexpr int kDevDamage = 10000000;
}

bool HandleController::FindPad() const {
    const engine::Input* input = engine::find_input(world());
    if (!input) return false;
    // An empty name does not count as a pad, so the length of the list alone proves nothing: one
    // non-empty name is enough.
    for (const std::string& name : input->gamepad_names())
        if (!name.empty()) return true;
    return false;
}

void HandleController::on_create() { hasJoyStick = FindPad(); }

void HandleController::on_update() {
    if (!Services().GameStarted()) return;
    timer += time().delta_time();
    // The timer runs only while the level does, and hasJoyStick keeps its last answer between
    // checks. With an interval of 3, a newly connected pad can go unnoticed for about three
    // seconds.
    if (timer > JoystickCheckInterval) {
        hasJoyStick = FindPad();
        timer = 0;
    }
    // Any connected pad steers, in console mode and on desktop alike.
    if (!hasJoyStick) return;
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    const float h = input->axis("Horizontal"), v = input->axis("Vertical");
    if (h != 0 || v != 0) {
        dir = {h, v, 0};
        UIInterface::CharacterRun({h, v, 0}, -1);
    }
    // Goes out on every frame with a centred stick, not only on release; CharacterIdle filters out
    // a hero that is already idle.
    if (input->axis("Horizontal") == 0 && input->axis("Vertical") == 0) UIInterface::CharacterIdle(-1);
    if (input->any_gamepad_button_down(0)) UIInterface::CharacterUseMagicSkill();
    if (input->any_gamepad_button_down(1)) UIInterface::CharacterStartAttack(-1);
    if (input->any_gamepad_button_up(1)) UIInterface::CharacterStopAttack(-1);
    if (input->any_gamepad_button_down(2)) UIInterface::CharacterRoll(-1);
    // Button 3 is not used; 4, 5 and 6 cast the first three slots.
    if (input->any_gamepad_button_down(4)) UIInterface::CharacterSkill(1, -1);
    if (input->any_gamepad_button_down(5)) UIInterface::CharacterSkill(2, -1);
    if (input->any_gamepad_button_down(6)) UIInterface::CharacterSkill(3, -1);
}

void HandleController::describe(engine::TypeBuilder<HandleController>& t) {
    t.field("JoystickCheckInterval", &HandleController::JoystickCheckInterval);
}

void KeyBoardInputController::on_update() {
    if (!Services().GameStarted()) return;
    const engine::Input* input = engine::find_input(world());
    if (!input) return;
    using K = engine::Key;
    // Reads the held state, not the press, so an attack refused during a roll or a skill starts
    // once the hero is free and Space is still down.
    if (input->key(K::Space)) UIInterface::CharacterStartAttack(-1);
    if (input->key_up(K::Space)) UIInterface::CharacterStopAttack(-1);
    if (input->key(K::Up) || input->key(K::Down) || input->key(K::Left) || input->key(K::Right)) {
        isWindowsInput = true;
        // Without a pad nothing else reads the axes: the arrows steer here.
        const float h = input->axis("Horizontal"), v = input->axis("Vertical");
        if (h != 0 || v != 0) UIInterface::CharacterRun({h, v, 0}, -1);
    }
    // The flag limits idle to one order after arrow steering ends. Sent on every frame with
    // centred axes, it would also interrupt a run steered by the touch joystick.
    if (isWindowsInput && input->axis("Vertical") == 0 && input->axis("Horizontal") == 0) {
        isWindowsInput = false;
        UIInterface::CharacterIdle(-1);
    }
    CharacterBase* hero = Hero::MainHero();
    const bool usingSkill = hero && hero->characterSkill && hero->characterSkill->UsingSkill;
    if (!usingSkill) {
        if (input->key_down(K::Num1)) UIInterface::CharacterSkill(1, -1);
        if (input->key_down(K::Num2)) UIInterface::CharacterSkill(2, -1);
        if (input->key_down(K::Num3)) UIInterface::CharacterSkill(3, -1);
        if (input->key_down(K::Num4)) UIInterface::CharacterUseMagicSkill();
    }
    if (input->key_down(K::E)) UIInterface::CharacterRoll(-1);
    if (input->key_down(K::C)) UIInterface::ChangeWeapon(-1);
    if (!DevKeys) return;
    if (input->key_down(K::K)) {
        // From the last: a death may take the enemy out of the list.
        for (std::size_t i = CharacterManager::Enemies.size(); i-- > 0;) {
            // One hit may remove several entries, so the index is tested against the current size.
            // With 5 enemies, if the hit at index 4 leaves 2, then 3 and 2 are skipped and the
            // loop goes on at 1.
            if (i >= CharacterManager::Enemies.size()) continue;
            CharacterBase* e = CharacterManager::Enemies[i].get();
            if (e && e->characterHealth) e->characterHealth->Hurt(hero, kDevDamage, false, true);
        }
    }
    if (input->key_down(K::Q)) {
        engine::Time& t = world().time();
        t.set_time_scale(t.time_scale() > 0 ? 0.0f : 1.0f);
    }
}

void KeyBoardInputController::describe(engine::TypeBuilder<KeyBoardInputController>& t) {
    t.field("DevKeys", &KeyBoardInputController::DevKeys);
}

}  // namespace Game
