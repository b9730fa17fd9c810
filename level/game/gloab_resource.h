#pragma once
// The level scene's shared templates: health bars and floating texts of the
// characters, skill range markers, drops, effects of level-ups, revives, save
// points, teleports and kill streaks. Set in the scene; the characters,
// skills, HUD and triggers read the ones they need.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class GloabResource : public engine::Component {
public:
    using TemplatePtr = std::shared_ptr<engine::Template>;

    static GloabResource* Ins() { return ins_; }

    TemplatePtr AllyHud, EnemyHud;
    TemplatePtr HUDTextNormal, HUDTextCrit, HUDTextHeroHurt, HUDTextCure, HUDLevelUp, HUDGetItem;
    TemplatePtr CircleSkillIndicator, LineSkillIndicator;
    TemplatePtr DropCoinGo, StoryEffect, ReviveEffect, LevelUpEffect, SavePointEffect, TeleportEffect;
    TemplatePtr KillAllEnemyEffect, Cure, BuffSpeed;

    static void describe(engine::TypeBuilder<GloabResource>& t);

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_ == this) ins_ = nullptr;
    }

private:
    static inline GloabResource* ins_ = nullptr;
};

// The level scene's physics layer numbers; skills, weapons, triggers and
// pick-ups take their collision layers from here.
class LayerManager : public engine::Component {
public:
    static LayerManager* Ins() { return ins_; }

    int CharacterLayer = 0;
    int HitAbleLayer = 0;
    int Ground = 0;
    int SubWeapon = 0;
    int DestructiveObject = 0;

    static void describe(engine::TypeBuilder<LayerManager>& t);

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_ == this) ins_ = nullptr;
    }

private:
    static inline LayerManager* ins_ = nullptr;
};

}  // namespace Games
