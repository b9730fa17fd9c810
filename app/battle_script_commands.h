#pragma once
// The UI driver's commands for scripted play (game --script) in test scenes:
//   start_play                         play runs (as when a mode has begun)
//   hold KEY | release KEY             a key goes down / up and stays so
//   camera_follow PATH                 the game camera follows that character
//   equip PATH TEMPLATE                the character's weapons: one of that template
//   give_skill PATH PREFAB [CD]        a sub-weapon slot of the template skill/PREFAB (CD s, 3)
//   ai_follow PATH TARGET              the character is AI-driven and follows TARGET
//   expect_position PATH X Z TOLERANCE the character stands within TOLERANCE of (X, Z)
//   expect_state PATH STATE            its action state (Idle, Run, Rolling, Skill, ...)
//   expect_alive PATH true|false       (a character removed after its death is dead)
//   expect_cooling PATH N true|false   skill slot N (1-based) is cooling down
//   expect_ai_state PATH STATE         the AI's state (Idle, Follow, Search, Flee, Attack)
//   client_log on|off                  the client's progress lines ("[Game] ...") are written
// PATH is a slash path from a root object, as for the other commands.
namespace game_app {

// Adds the commands to the driver (once, at start-up).
void InstallBattleScriptCommands();

}  // namespace game_app
