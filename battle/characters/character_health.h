#pragma once
// A character's hit points, level, role, team and body, and the one entry
// through which damage is applied (Hurt), which turns a hurt into a hit
// reaction or a death. Also healing, raising the limit, levelling up and
// reviving, with the events the kind components and level play listen to.
//
// Invincibility has separate sources (a roll, the invincibility buff), so
// that the end of one does not cancel another.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/role_type.h"
#include "client/data/data_enums.h"
#include "engine/events/event.h"

namespace GameClient {
class HeroInfo;
}

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Game {

class CharacterHUD;

enum class InvincibleSource : std::uint8_t { Roll = 1, Buff = 2, Other = 4 };

class CharacterHealth : public CharacterBase {
public:
    int HP = 0;  // 0..MaxHP
    int MaxHP = 0;
    int Level = 1;
    Game::RoleType RoleType = Game::RoleType::Hero;
    CharacterTeam Team = CharacterTeam::Team1;
    GameClient::BodyType BodyType = GameClient::BodyType::Animal;
    float HitBackTime = 1;  // seconds of a hit reaction
    bool IsAlive = true;
    float BodyRadius = 0;    // the agent's radius, at creation
    float CenterHeight = 0;  // half the agent's height, at creation
    float HitTimer = 0;
    CharacterHUD* hud = nullptr;  // on the same object, found at creation
    std::shared_ptr<GameClient::HeroInfo> HeroInfo;

    engine::Event<void(int)> OnHurt;
    engine::Event<void(CharacterBase*)> OnDead;
    engine::Event<void(int)> OnCure;
    engine::Event<void(CharacterBase*)> OnRevive;

    // Takes no damage while any source holds it.
    bool IsInvincible() const { return invincible_ != 0; }
    void SetInvincible(InvincibleSource source, bool on);

    void Hurt(CharacterBase* murderer, int damage, bool causeHurt, bool critDamage);
    void Hit(bool causeHit);
    void Dead(bool isCritDamage);
    void OnHitEnd();
    void Cure(int power, bool lerp);
    void UpHpLimit(float percent);
    void LevelUp();
    // hp below 0: the full MaxHP. A living character's revive does nothing.
    void Revive(CharacterBase* saver, int hp, bool useAnimation);
    // HP / MaxHP; 0 without a limit.
    float GetHpFloatValue() const;

    void InitHud(bool hide);
    void ShowHud();
    void HideHud();
    void DestroyHud();
    void SetHudText(const std::string& text);
    void GetItem(const std::string& text);

    static void describe(engine::TypeBuilder<CharacterHealth>& t);

protected:
    void on_create() override;

private:
    void ShowTimedEffect(const engine::Template* effect, engine::Transform* parent);
    std::uint8_t invincible_ = 0;
};

}  // namespace Game
