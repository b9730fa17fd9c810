/*
 * Adds the effect components to the type registry in one pass, each under a string equal to its
 * class name. A single lookup at the top decides whether the pass has already run.
 */
#include "level/effects/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/effects/effect_holders.h"
#include "level/effects/explosion_post_fx.h"
#include "level/effects/material_animations.h"
#include "level/effects/radial_blur.h"
#include "level/effects/screen_color_effects.h"
#include "level/effects/screen_effect_triggers.h"
#include "level/effects/screen_explore.h"
#include "level/effects/show_overdraw.h"
#include "level/effects/sprite_sheet_animation.h"
#include "level/effects/sucker_trail.h"
#include "level/effects/trail_reset.h"
#include "level/effects/vund_blur.h"
#include "level/effects/vund_screen_bloom.h"

namespace Games {

void RegisterEffectTypes(engine::TypeRegistry& types) {
    // QeltLuminance stands for the whole list: finding it means an earlier call has been here, and
    // nothing is added twice. It has to stay in the list for this to work, and registering it
    // elsewhere beforehand would make this call skip all the other types.
    if (types.find("QeltLuminance")) return;
    // The string does not follow a rename of the class. Spellings such as
    // LineSpriteSheetaAnimation or AlphaAniByCure are names that data may use, so changing one
    // here means changing the data with it.
    types.add_component<QeltLuminance>("QeltLuminance");
    types.add_component<QeltRadialBlur>("QeltRadialBlur");
    types.add_component<QeltScreenColorAdd>("QeltScreenColorAdd");
    types.add_component<QeltScreenColorMulti>("QeltScreenColorMulti");
    types.add_component<QeltScreenColorNegative>("QeltScreenColorNegative");
    types.add_component<QeltScreenExplore>("QeltScreenExplore");
    types.add_component<QeltScreenExploreIn>("QeltScreenExploreIn");
    types.add_component<VundBlur>("VundBlur");
    types.add_component<VundScreenBloom>("VundScreenBloom");
    types.add_component<QeltLuminanceHolder>("QeltLuminanceHolder");
    types.add_component<VundBlurHolder>("VundBlurHolder");
    types.add_component<QeltScreenColorMultiHolder>("QeltScreenColorMultiHolder");
    types.add_component<VundScreenColorAddHolder>("VundScreenColorAddHolder");
    types.add_component<GradientContainer>("GradientContainer");
    types.add_component<QeltShowOverdraw>("QeltShowOverdraw");
    types.add_component<ShowOverDrawHolder>("ShowOverDrawHolder");
    types.add_component<ScreenRadialBlur>("ScreenRadialBlur");
    types.add_component<ScreenColorAdd>("ScreenColorAdd");
    types.add_component<MFExplosionPostFX>("MFExplosionPostFX");
    types.add_component<ScreenExplosion>("ScreenExplosion");
    types.add_component<MFExplosionTester>("MFExplosionTester");
    types.add_component<SuckerTrail>("SuckerTrail");
    // SpriteSheetAnimator itself is not added: this type and the next name it as their base in
    // describe, so a field added there serves both.
    types.add_component<TrailSpriteSheetAnim_origin>("TrailSpriteSheetAnim_origin");
    types.add_component<LineSpriteSheetaAnimation>("LineSpriteSheetaAnimation");
    types.add_component<ResetBetterSmoke>("ResetBetterSmoke");
    types.add_component<ResetBetterSmoothTrail>("ResetBetterSmoothTrail");
    types.add_component<ResetBetterTrail>("ResetBetterTrail");
    types.add_component<Melt>("Melt");
    types.add_component<RimAniCurve>("RimAniCurve");
    types.add_component<AlphaAniByCure>("AlphaAniByCure");
}

}  // namespace Games
