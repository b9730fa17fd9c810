#include "level/game/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_point.h"
#include "level/camera/camera_shakes.h"
#include "level/camera/qelt_camera.h"
#include "level/effects/effect_system.h"
#include "level/effects/register_types.h"
#include "level/game/game_manager.h"
#include "level/game/gloab_resource.h"
#include "level/game/placed_characters.h"

namespace Games {

void register_level_types(engine::TypeRegistry& types) {
    types.add_enum<CameraMode>("CameraMode", {{"Story", CameraMode::Story}, {"Game", CameraMode::Game}});
    types.add_enum<PointType>("PointType",
                              {{"Hero", PointType::Hero}, {"Boss", PointType::Boss}, {"Monster", PointType::Monster}});

    types.add_component<GameManager>("GameManager");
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
}

}  // namespace Games
