#pragma once
// The numbered game events of the event bus, with the arguments each carries.
#include <cstdint>
#include <string_view>

namespace GameClient {

enum class EventEnum : std::int32_t {
    None = 0,
    // Not an event: listeners registered under it receive every event.
    AllEvent = 1,
    Game_Start = 2,               // none
    Game_Pause = 3,               // not sent
    Game_Win = 4,                 // every hero character of the registry
    Game_Failed = 5,              // none
    Game_WaveStart = 6,           // wave index (int)
    Game_WaveEnd = 7,             // wave index (int)
    Game_KillEnemy = 8,           // kills in the run (int), best multi-kill (int)
    Game_LevelEnd = 9,            // none
    Game_Stroy_Triggered = 10,    // the trigger's name (std::string)
    Game_Boss_PostSpawned = 11,   // the boss character
    Game_Boss_PreSpawn = 12,      // the boss's hero record, the boss spawn point's transform
    Game_Area_End = 13,           // area index (int)
    Game_Area_Start = 14,         // not sent
    Game_Enter_Area = 15,         // current area index (int)
    Game_Get_Item = 16,           // item id (int)
    Player_Use_SubWeapon = 17,    // the run counters
    Player_Use_MagicWeapon = 18,  // the run counters
    Player_Hurt = 19,             // the run counters
    Player_LevelUp = 20,          // none
};

// The enumerator's name ("Game_Start"); "Unknown" for a number outside the list.
std::string_view EventName(EventEnum id);

}  // namespace GameClient
