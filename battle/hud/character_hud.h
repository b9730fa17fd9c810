#pragma once
// A character's health bar, taken from the "Hud" pool under the HUD root and
// following the character's head anchor ("mp_Head") on screen, and the
// floating texts that rise from the head: damage, healing, "Level Up" and
// pick-ups. The bar lives from InitHUD (spawn, revive) to DestroyHud (death).
#include <string>
#include <vector>

#include "battle/characters/level_services.h"
#include "battle/characters/role_type.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Game {

class CharacterHealth;
class HUDBar;

class CharacterHUD : public engine::Component {
public:
    struct Shown {
        SceneTemplate style;
        std::string text;
    };

    engine::Handle<HUDBar> hud;
    engine::Handle<engine::Transform> target;
    CharacterHealth* character = nullptr;

    // Takes a new bar, returning one still held first.
    void InitHUD(CharacterHealth& health);
    void UpdateHud(int hp, bool lerp);
    void Show();
    void Hide();
    void SetText(const std::string& text);
    void DestroyHud();
    void LessHP(int damage, bool isCrit);
    void AddHp(int cure);
    void LevelUp();
    void GetItem(const std::string& text);

    // The damage text's style for a role and a critical flag.
    static SceneTemplate DamageStyle(RoleType role, bool isCrit);
    // The texts shown so far, oldest first (the last few are kept).
    const std::vector<Shown>& ShownTexts() const { return shown_; }

protected:
    void on_create() override;

private:
    void ShowText(SceneTemplate style, const std::string& text);
    std::vector<Shown> shown_;
};

}  // namespace Game
