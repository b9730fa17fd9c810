#include "ui/animators/register_types.h"

#include "ui/animators/animators.h"

namespace UI {

void register_animator_types(engine::TypeRegistry& types) {
    types.add_component<RotateLoop>("RotateLoop");
    types.add_component<ScaleAnimation>("ScaleAnimation");
    types.add_component<MoveByCurvePingpong>("MoveByCurvePingpong");
    types.add_component<AutoDispear>("AutoDispear");
    types.add_component<FlareEffect>("FlareEffect");
    types.add_component<RestCompoentOnDisable>("RestCompoentOnDisable");
    types.add_component<HeroUnlockChecker>("HeroUnlockChecker");
}

}  // namespace UI
