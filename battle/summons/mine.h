#pragma once
// The mine: lies where it was placed until a character of another team than
// its user's touches its trigger while the level runs; then its explosion
// skill goes off once and the mine disappears. At the end of its life it
// explodes where it lies. Nothing sets it off before its start.
#include <memory>

#include "battle/summons/skill_call_character.h"

namespace engine {
class Collider;
class Template;
}  // namespace engine

namespace Game {

class Mine : public SkillCallCharacter {
public:
    std::shared_ptr<engine::Template> ExposionSkill;
    bool exploded = true;

    void DestroySkill() override;

    static void describe(engine::TypeBuilder<Mine>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    void Explode();
};

}  // namespace Game
