/*
 * Indexes the Effects rows by body type on creation, then serves hit and death requests by finding
 * the row and spawning its template from the pool named "Effect". A missing row or an empty
 * template ends the request with a warning and no spawn. Until on_create has run, the lookup finds
 * nothing.
 */
#include "level/effects/effect_system.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/pools.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Games {

std::string BodyTypeName(GameClient::BodyType type) {
    switch (type) {
        case GameClient::BodyType::Stone: return "Stone";
        case GameClient::BodyType::Soul: return "Soul";
        case GameClient::BodyType::Animal: return "Animal";
        case GameClient::BodyType::MagicAnimal: return "MagicAnimal";
    }
    // Reached only by values outside the enum's named cases, such as a bad number in the data.
    return std::to_string(static_cast<int>(type));
}

void EffectSystem::on_create() {
    ins_ = this;
    effectDict.clear();
    // The dictionary points into the Effects vector, so adding or removing rows after this leaves
    // dangling pointers; on_create would have to fill it again.
    for (const MonsterEffect& row : Effects) {
        // emplace leaves an existing key untouched and returns false in second, which is how the
        // first row wins.
        if (!effectDict.emplace(row.Type, &row).second)
            engine::log::warning("[Game] Effect table lists body type " + BodyTypeName(row.Type) +
                                 " twice; the first row is kept");
    }
}

void EffectSystem::on_destroy() {
    if (ins_ == this) ins_ = nullptr;
}

engine::Transform* EffectSystem::ShowHitEffect(GameClient::BodyType type, engine::Vector3 position) {
    auto it = effectDict.find(type);
    if (it == effectDict.end()) {
        engine::log::warning("[Game] Not hit effect for character type " + BodyTypeName(type));
        return nullptr;
    }
    if (!it->second->HitEffect) {
        engine::log::warning("[Game] Character type" + BodyTypeName(type) + " hit effect is null");
        return nullptr;
    }
    return &world().pools().get("Effect").spawn(*it->second->HitEffect, position, engine::Quaternion::identity());
}

void EffectSystem::ShowDeadEffect(GameClient::BodyType type, engine::Vector3 position, bool isCrit) {
    auto it = effectDict.find(type);
    if (it == effectDict.end()) {
        engine::log::warning("[Game] Not dead effect for character bodytype " + BodyTypeName(type));
        return;
    }
    // There is no fallback between the two: a critical death without a CritDeadEffect shows
    // nothing, even if the normal one is set.
    const auto& effect = isCrit ? it->second->CritDeadEffect : it->second->NormalDeadEffect;
    if (!effect) {
        engine::log::warning("[Game] Character type" + BodyTypeName(type) + " dead effect is null using crit effect " +
                             (isCrit ? "True" : "False"));
        return;
    }
    world().pools().get("Effect").spawn(*effect, position, engine::Quaternion::identity());
}

void MonsterEffect::describe(engine::TypeBuilder<MonsterEffect>& t) {
    t.field("Type", &MonsterEffect::Type)
        .field("HitEffect", &MonsterEffect::HitEffect)
        .field("NormalDeadEffect", &MonsterEffect::NormalDeadEffect)
        .field("CritDeadEffect", &MonsterEffect::CritDeadEffect);
}

void EffectSystem::describe(engine::TypeBuilder<EffectSystem>& t) { t.field("Effects", &EffectSystem::Effects); }

}  // namespace Games
