/*
 * Fills the type registry with the level layer's components and enumerations, each under a text
 * name. Scenes and templates refer to a type by that text, so the strings are a data format, while
 * the C++ names beside them can change freely. One call of register_level_types brings in the
 * whole layer, including the effect types, which a function of their own adds to the same
 * registry.
 */
#include "level/game/register_types.h"

#include "engine/scene/type_registry.h"
#include "level/areas/door.h"
#include "level/areas/road_line.h"
#include "level/areas/spawn_area.h"
#include "level/areas/spawn_area_manager.h"
#include "level/areas/triggers.h"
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
#include "level/pickups/destructiable_obj.h"
#include "level/pickups/drop_item.h"
#include "level/pickups/spawn_presentations.h"
#include "level/motion/scene_helpers.h"

namespace Games {

// A new component needs its header above and a line here. The fields a scene may set are not
// listed in this function: a component names them in its own static describe, as PlacedCharacters
// does with an empty one.
void register_level_types(engine::TypeRegistry& types) {
    // An enumeration is given as pairs of text and value. The compiler does not compare the two,
    // so a pair such as "Story" with CameraMode::Game would build and quietly load the wrong mode.
    types.add_enum<CameraMode>("CameraMode", {{"Story", CameraMode::Story}, {"Game", CameraMode::Game}});
    types.add_enum<PointType>("PointType",
                              {{"Hero", PointType::Hero}, {"Boss", PointType::Boss}, {"Monster", PointType::Monster}});

    // The text must stay as it is once scenes use it, odd spellings such as "DonotDestroy" and
    // "GloabResource" included; correcting one here alone would cut the link to the data.
    types.add_component<GameManager>("GameManager");
    types.add_component<DonotDestroy>("DonotDestroy");
    types.add_component<GloabResource>("GloabResource");
    types.add_component<LayerManager>("LayerManager");
    types.add_component<PlacedCharacters>("PlacedCharacters");
    types.add_component<SpawnPoint>("SpawnPoint");
    types.add_component<SpawnArea>("SpawnArea");
    types.add_component<SpawnAreaManager>("SpawnAreaManager");
    // The enumerations of triggers and drops are added ahead of the trigger and pick-up components
    // further down.
    types.add_enum<StoryTriggerType>("StoryTriggerType",
                                     {{"Story", StoryTriggerType::Story}, {"DropItem", StoryTriggerType::DropItem}});
    types.add_enum<TriggerType>("TriggerType", {{"Open", TriggerType::Open}, {"Close", TriggerType::Close}});
    // The text of a drop type carries its number as well as its name. The entries are 100 and 101,
    // 3001 to 3010, 4001 to 4008 and 5003 to 5008. Text and value are typed separately on each
    // row, so a new row needs both checked: "RPG_3006" paired with DropType::MP5_3007 would
    // compile and drop the other weapon.
    types.add_enum<DropType>("DropType", {{"Coin_100", DropType::Coin_100},
                                          {"Diamond_101", DropType::Diamond_101},
                                          {"AK47_3001", DropType::AK47_3001},
                                          {"TeslaGun_3002", DropType::TeslaGun_3002},
                                          {"SoundWave_3003", DropType::SoundWave_3003},
                                          {"FireGun_3004", DropType::FireGun_3004},
                                          {"Thomson_3005", DropType::Thomson_3005},
                                          {"RPG_3006", DropType::RPG_3006},
                                          {"MP5_3007", DropType::MP5_3007},
                                          {"ParticelGun_3008", DropType::ParticelGun_3008},
                                          {"GothGun_3009", DropType::GothGun_3009},
                                          {"Grenade_Gun_3010", DropType::Grenade_Gun_3010},
                                          {"Auto_Gun_4001", DropType::Auto_Gun_4001},
                                          {"Grenade_4002", DropType::Grenade_4002},
                                          {"Explosion_Robot_4003", DropType::Explosion_Robot_4003},
                                          {"Flash_Grenade_4004", DropType::Flash_Grenade_4004},
                                          {"TelsaTower_4005", DropType::TelsaTower_4005},
                                          {"Mine_4006", DropType::Mine_4006},
                                          {"Boomerang_4007", DropType::Boomerang_4007},
                                          {"Missile_Launcher_4008", DropType::Missile_Launcher_4008},
                                          {"LieShenChui_5003", DropType::LieShenChui_5003},
                                          {"QinWangJian_5004", DropType::QinWangJian_5004},
                                          {"TaiYangJinJing_5005", DropType::TaiYangJinJing_5005},
                                          {"ShuiJinTouGu_5006", DropType::ShuiJinTouGu_5006},
                                          {"PanDuoLaMoHe_5007", DropType::PanDuoLaMoHe_5007},
                                          {"HaiShenQuanZhan_5008", DropType::HaiShenQuanZhan_5008}});
    // The base class has an entry of its own and does not bring in the others: each trigger class
    // is added by its own line, and a new one needs its own too.
    types.add_component<TriggerBase>("TriggerBase");
    types.add_component<EnemySpawnTrigger>("EnemySpawnTrigger");
    types.add_component<StoryTrigger>("StoryTrigger");
    types.add_component<TeleportTrigger>("TeleportTrigger");
    types.add_component<SavePointTrigger>("SavePointTrigger");
    types.add_component<DoorTrigger>("DoorTrigger");
    // Doors are separate types from the DoorTrigger above, so a scene can place the one without
    // the other.
    types.add_component<Door>("Door");
    types.add_component<AirDoor>("AirDoor");
    types.add_component<AnimationDoor>("AnimationDoor");
    types.add_component<RoadLine>("RoadLine");
    types.add_component<RoadLineManager>("RoadLineManager");
    types.add_component<Area>("Area");
    types.add_component<DropItem>("DropItem");
    types.add_component<AnimationItem>("AnimationItem");
    types.add_component<DestructiableObj>("DestructiableObj");
    // The ways a character can make its entrance are separate components, so a scene or template
    // picks one by name instead of setting a mode.
    types.add_component<SpawnBase>("SpawnBase");
    types.add_component<FadeInSpawn>("FadeInSpawn");
    types.add_component<RaiseSpawn>("RaiseSpawn");
    types.add_component<DropSpawn>("DropSpawn");
    types.add_component<EffectSpawn>("EffectSpawn");
    types.add_component<AnimationSpawn>("AnimationSpawn");
    types.add_component<QeltCamera>("QeltCamera");
    types.add_component<ScreenCameraShake>("ScreenCameraShake");
    types.add_component<CameraShakeCurve>("CameraShakeCurve");
    types.add_component<KreshCamera>("KreshCamera");
    types.add_component<EffectSystem>("EffectSystem");
    // Effect types are kept in their own list; a new one belongs there and reaches the registry
    // through this call.
    RegisterEffectTypes(types);

    // The fades are registered here and not by the effect list, although their headers lie in the
    // same directory.
    types.add_component<FadeBase>("FadeBase");
    types.add_component<FadeController>("FadeController");
    types.add_component<MeshFade>("MeshFade");
    types.add_component<CanvasGroupFade>("CanvasGroupFade");
    types.add_component<ParticleColorFade>("ParticleColorFade");
    types.add_component<ParticleEmissionFade>("ParticleEmissionFade");
    types.add_component<EffectFadeOut>("EffectFadeOut");

    // The axis names are lower case, and the text has to match them: "x", not "X".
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

    // A mixed group of helpers for scene objects; nothing ties them together but their place in
    // this list.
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
