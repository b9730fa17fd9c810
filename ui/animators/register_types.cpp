/*
 * Ties a text name to each component class of this folder's animators and debug aids, so that the
 * type registry knows the class by that name. It is one flat run of calls that keeps no state of
 * its own.
 */
#include "ui/animators/register_types.h"

#include "ui/animators/animators.h"
#include "ui/animators/debug_components.h"

namespace UI {

// The text is written separately from the template argument, so renaming a class in C++ leaves its
// registered name as it was. Changing the text changes the name that lookups must use.
void register_animator_types(engine::TypeRegistry& types) {
    // "RotateLoop" names the level layer's turning component of the same behaviour.
    types.add_component<ScaleAnimation>("ScaleAnimation");
    types.add_component<MoveByCurvePingpong>("MoveByCurvePingpong");
    types.add_component<AutoDispear>("AutoDispear");
    types.add_component<AlphaAnimation>("AlphaAnimation");
    types.add_component<PositionChangeAnimation>("PositionChangeAnimation");
    types.add_component<FlareEffect>("FlareEffect");
    types.add_component<RestCompoentOnDisable>("RestCompoentOnDisable");
    types.add_component<HeroUnlockChecker>("HeroUnlockChecker");
    types.add_component<LerpPosAnimation>("LerpPosAnimation");
    types.add_component<LookAtCamera>("LookAtCamera");
    types.add_component<ShowEffect>("ShowEffect");
    types.add_component<EffectManager>("EffectManager");
    types.add_component<ChangeRender>("ChangeRender");
    types.add_component<UIDepth>("UIDepth");
    types.add_component<SetFirstSelect>("SetFirstSelect");
    types.add_component<SetPoint>("SetPoint");
    types.add_component<GetUIPosition>("GetUIPosition");
    types.add_component<UITest>("UITest");
    types.add_component<FixFontCache>("FixFontCache");
    types.add_component<JoystickInputModule>("JoystickInputModule");
    types.add_component<NamedBehaviour>("NamedBehaviour");
    // This class and UIData add no members to Component; registering them still makes their names
    // known.
    types.add_component<SGUITes>("SGUITes");
    types.add_component<UIData>("UIData");
}

}  // namespace UI
