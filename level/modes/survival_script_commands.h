#pragma once
// A driver command for scripted survival runs (tests only; the fighting stays
// with the hero's AI or the player):
//   survival_next_stage   between stages (no enemy alive, no wave coming),
//                         puts the hero into the spawn trigger that starts the
//                         next stage: the current area's when it has not fired
//                         yet, else that of an open area; during a stage it
//                         does nothing.
namespace Games {

void InstallSurvivalScriptCommands();

// What survival_next_stage does; true when the hero was put into a trigger.
bool SurvivalNextStage();

}  // namespace Games
