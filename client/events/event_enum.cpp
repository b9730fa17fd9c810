/*
 * Maps event numbers to their enumerator names. The views point at string literals, so callers may
 * keep them for as long as they like.
 */
#include "client/events/event_enum.h"

namespace GameClient {

std::string_view EventName(EventEnum id) {
    // There is no default case, so a compiler that checks enum switches can point out an
    // enumerator added without a name. The strings repeat the enumerators' exact spelling,
    // "Game_Stroy_Triggered" included.
    switch (id) {
        case EventEnum::None: return "None";
        case EventEnum::AllEvent: return "AllEvent";
        case EventEnum::Game_Start: return "Game_Start";
        case EventEnum::Game_Pause: return "Game_Pause";
        case EventEnum::Game_Win: return "Game_Win";
        case EventEnum::Game_Failed: return "Game_Failed";
        case EventEnum::Game_WaveStart: return "Game_WaveStart";
        case EventEnum::Game_WaveEnd: return "Game_WaveEnd";
        case EventEnum::Game_KillEnemy: return "Game_KillEnemy";
        case EventEnum::Game_LevelEnd: return "Game_LevelEnd";
        case EventEnum::Game_Stroy_Triggered: return "Game_Stroy_Triggered";
        case EventEnum::Game_Boss_PostSpawned: return "Game_Boss_PostSpawned";
        case EventEnum::Game_Boss_PreSpawn: return "Game_Boss_PreSpawn";
        case EventEnum::Game_Area_End: return "Game_Area_End";
        case EventEnum::Game_Area_Start: return "Game_Area_Start";
        case EventEnum::Game_Enter_Area: return "Game_Enter_Area";
        case EventEnum::Game_Get_Item: return "Game_Get_Item";
        case EventEnum::Player_Use_SubWeapon: return "Player_Use_SubWeapon";
        case EventEnum::Player_Use_MagicWeapon: return "Player_Use_MagicWeapon";
        case EventEnum::Player_Hurt: return "Player_Hurt";
        case EventEnum::Player_LevelUp: return "Player_LevelUp";
    }
    // Reached by a number cast to the enum that matches no case, for example 21.
    return "Unknown";
}

}  // namespace GameClient
