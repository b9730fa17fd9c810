#pragma once
// The level scene's effect table: for each body kind of character, its hit
// effect and its normal and critical dead effects (templates spawned into the
// "Effect" pool at a point, unrotated). A body kind listed twice keeps its
// first row, with a warning.
#include <map>
#include <memory>
#include <vector>

#include "client/data/data_enums.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

struct MonsterEffect {
    GameClient::BodyType Type = GameClient::BodyType::Stone;
    std::shared_ptr<engine::Template> HitEffect, NormalDeadEffect, CritDeadEffect;

    static void describe(engine::TypeBuilder<MonsterEffect>& t);
};

class EffectSystem : public engine::Component {
public:
    static EffectSystem* Ins() { return ins_; }
    std::vector<MonsterEffect> Effects;

    // The spawned hit effect, or null (logged) when the table has none for the kind.
    engine::Transform* ShowHitEffect(GameClient::BodyType type, engine::Vector3 position);
    void ShowDeadEffect(GameClient::BodyType type, engine::Vector3 position, bool isCrit);

    static void describe(engine::TypeBuilder<EffectSystem>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline EffectSystem* ins_ = nullptr;
    // This scene's rows: a table per instance, so a scene ending never empties the next one's.
    std::map<GameClient::BodyType, const MonsterEffect*> effectDict;
};

// The body kind's name ("Stone"), its number for other values.
std::string BodyTypeName(GameClient::BodyType type);

}  // namespace Games
