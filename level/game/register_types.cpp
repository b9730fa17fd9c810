#include "level/game/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_point.h"
#include "level/camera/camera_shakes.h"
#include "level/camera/qelt_camera.h"
#include "level/effects/effect_fade_out.h"
#include "level/effects/effect_system.h"
#include "level/effects/fade_controller.h"
#include "level/effects/fade_parts.h"
#include "level/effects/register_types.h"
#include "level/game/donot_destroy.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "level/game/placed_characters.h"
#include "level/motion/motion_components.h"
#include "level/motion/scene_helpers.h"

namespace Games {

void register_level_types(engine::TypeRegistry& types) {
    types.add_enum<CameraMode>("CameraMode", {{"Story", CameraMode::Story}, {"Game", CameraMode::Game}});
    types.add_enum<PointType>("PointType",
                              {{"Hero", PointType::Hero}, {"Boss", PointType::Boss}, {"Monster", PointType::Monster}});

    types.add_component<GameManager>("GameManager");
    types.add_component<DonotDestroy>("DonotDestroy");
    types.add_component<GloabResource>("GloabResource");
    types.add_component<LayerManager>("LayerManager");
    types.add_component<PlacedCharacters>("PlacedCharacters");
    types.add_component<SpawnPoint>("SpawnPoint");
    types.add_component<SpawnArea>("SpawnArea");
    types.add_component<QeltCamera>("QeltCamera");
    types.add_component<ScreenCameraShake>("ScreenCameraShake");
    types.add_component<CameraShakeCurve>("CameraShakeCurve");
    types.add_component<KreshCamera>("KreshCamera");
    types.add_component<EffectSystem>("EffectSystem");
    RegisterEffectTypes(types);

    types.add_component<FadeBase>("FadeBase");
    types.add_component<FadeController>("FadeController");
    types.add_component<MeshFade>("MeshFade");
    types.add_component<CanvasGroupFade>("CanvasGroupFade");
    types.add_component<ParticleColorFade>("ParticleColorFade");
    types.add_component<ParticleEmissionFade>("ParticleEmissionFade");
    types.add_component<EffectFadeOut>("EffectFadeOut");

    types.add_enum<AxisnType>("AxisnType", {{"x", AxisnType::x}, {"y", AxisnType::y}, {"z", AxisnType::z}});
    types.add_component<Rotate>("Rotate");
    types.add_component<RotationAnimation>("RotationAnimation");
    types.add_component<RotateLoop>("RotateLoop");
    types.add_component<RotateByCurve>("RotateByCurve");
    types.add_component<ScaleByCurve>("ScaleByCurve");
    types.add_component<MoveByCurve>("MoveByCurve");
    types.add_component<CloudMove>("CloudMove");
    types.add_component<RandomRotation>("RandomRotation");
    types.add_component<SetRotate>("SetRotate");
    types.add_component<LerpScaleAnimation>("LerpScaleAnimation");

    types.add_component<GODleay>("GODleay");
    types.add_component<ActiveDelay>("ActiveDelay");
    types.add_component<AutoDisableAfter>("AutoDisableAfter");
    types.add_component<ObjectController>("ObjectController");
    types.add_component<ActionController>("ActionController");
    types.add_component<MainUIDisplay>("MainUIDisplay");
    types.add_component<AtsMobileVegatation>("AtsMobileVegatation");
    types.add_component<PlayerControl>("PlayerControl");
    types.add_component<StaticBatchThis>("StaticBatchThis");
}

}  // namespace Games
