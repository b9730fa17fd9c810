#include "battle/buffs/buff_base.h"

#include "battle/characters/character_base.h"
#include "battle/characters/level_services.h"
#include "battle/skills/character_skill.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace Game {

bool BuffBase::Start(float duration) {
    if (started || !character->IsAlive()) return false;
    BuffTime = duration;
    timer = 0;
    started = true;
    return true;
}

void BuffBase::Update(float dt) {
    if (!started || paused) return;
    BuffUpdate(dt);
    timer += dt;
    if (timer > BuffTime && BuffTime > 0) {
        timer = 0;
        BuffStop();
    }
}

void BuffBase::BuffStop() {
    // An idle buff has nothing to undo: repeating the stop steps would write
    // back the values of a run that already ended over whatever came since.
    if (!started) return;
    started = false;
    // A stop ends the run, paused or not: the next start ticks again.
    paused = false;
    OnStop();
}

void BuffEffect::describe(engine::TypeBuilder<BuffEffect>& t) { t.field("MpType", &BuffEffect::MpType); }

bool BuffBaseWithEffect::Start(float duration, const engine::Template* effect) {
    if (!BuffBase::Start(duration)) return false;
    effectGo = nullptr;
    if (!effect) return true;
    engine::Object& o = character->world().instantiate(*effect);
    const BuffEffect* info = o.get_component<BuffEffect>();
    const MountPointType mp = info ? info->MpType : MountPointType::Head;
    engine::Transform* parent = character->characterSkill ? character->characterSkill->GetMountPoint(mp) : nullptr;
    o.transform().set_parent(parent ? parent : &character->transform(), false);
    o.transform().set_local_position(engine::Vector3::zero());
    o.transform().set_local_rotation(engine::Quaternion::identity());
    effectGo = &o;
    return true;
}

void BuffBaseWithEffect::OnStop() {
    engine::Object* o = effectGo.get();
    effectGo = nullptr;
    if (!o) return;
    // With a fade-out the effect removes itself once faded.
    if (!Services().FadeOutEffect(*o)) o->destroy();
}

}  // namespace Game
