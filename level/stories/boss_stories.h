#pragma once
// The scripts of the four boss levels: when the boss of the boss wave has been
// created they play its introduction beside the wave routine. The HUD goes,
// the heroes stop, the boss shows itself (its spawn animation, or one of its
// skills), freezes under the boss board, and moves again. The wave routine
// waits BossPostSpawnTime before the level mode's own follow-up, which is
// shorter than every introduction, so both switch menus, each at its own times.
//
// Introduction A (level 7011): the boss sound, then the spawn animation.
// Introduction B (levels 7015, 7024, 7028): a skill of the boss, with the
// script's three waits.
#include "engine/scene/handle.h"
#include "level/stories/area_stories.h"

namespace engine {
class Animator;
}

namespace Games {

class BossStory : public AreaStory {
public:
    using AreaStory::AreaStory;

    // The boss animator's playback speed, kept while the introduction freezes it.
    float speed = 1;

protected:
    // Introduction A.
    engine::Routine SpawnAnimationIntro(Game::CharacterBase* boss);
    // Introduction B: waits w1, w2, w3 around the boss's skill k.
    engine::Routine SkillIntro(Game::CharacterBase* boss, float w1, float w2, float w3, int k);
};

class Level7011Story : public BossStory {
public:
    Level7011Story();
    engine::Routine OnBossPostSpawn(Game::CharacterBase* characterBase) override;
    float BossPostSpawnTime() const override { return 5; }
};

class Level7015Story : public BossStory {
public:
    Level7015Story();
    engine::Routine OnBossPostSpawn(Game::CharacterBase* characterBase) override;
    float BossPostSpawnTime() const override { return 5; }
};

class Level7024Story : public BossStory {
public:
    Level7024Story();
    engine::Routine OnBossPostSpawn(Game::CharacterBase* characterBase) override;
    float BossPostSpawnTime() const override { return 7; }
};

class Level7028Story : public BossStory {
public:
    Level7028Story();
    engine::Routine OnBossPostSpawn(Game::CharacterBase* characterBase) override;
    float BossPostSpawnTime() const override { return 7; }
};

}  // namespace Games
