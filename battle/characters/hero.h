#pragma once
// The hero kind: the heroes under the player's control, by control index,
// and which of them is the main (controlled) hero. Level play fills the
// table when it hands the new main hero to the controls; the table holds
// weak references and is emptied when the level scene ends.
#include <map>
#include <memory>

#include "battle/ai/hero_ai.h"

#include "battle/characters/character_base.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"

namespace Game {

class Hero : public CharacterBase {
public:
    static inline std::map<int, engine::Handle<CharacterBase>> Heros;
    static inline int mainHeroIndex = 1;
    int AiIndex = -1;
    // The computer's control, made with the hero; run only with UseAi.
    std::unique_ptr<AI::HeroAI> ai;
    AI::StateName AIState = AI::StateName::Idle;

    // The hero at the main-hero index, or null.
    static CharacterBase* MainHero() { return GetHeroByIndex(mainHeroIndex); }
    // The hero at a control index (-1: the main hero), or null.
    static CharacterBase* GetHeroByIndex(int index);
    static void SetControlHero(int index) { mainHeroIndex = index; }
    // Empties the table (a level scene ends).
    static void Clear();

    static void describe(engine::TypeBuilder<Hero>& t);

protected:
    // Subscribes the hurt, cure, revive (the HUD's health bar; hurt and cure
    // not for AI-driven heroes) and death (unregisters, stops shooting) handlers.
    void on_create() override;
    // Registers the hero.
    void on_start() override;
    // An AI-driven hero runs its AI; the player's hero locks the nearest
    // enemy in range and, with automatic fire, shoots while it has one.
    // Nothing while dead or before the game starts.
    void on_update() override;

private:
    void RefreshHud(bool evenWithAi);
    void OnDead();
    engine::Subscription hurt_, cure_, revive_, dead_;
};

}  // namespace Game
