#pragma once
// UI driver commands of a running level, for scripted checks of the in-level
// screens on the real game (--script):
//   hurt_hero N          the main hero takes N damage (no attacker)
//   win_level            the chapter is won as after the last area of its last level:
//                        the levels left end unplayed, the save moves on to the next
//                        chapter's first level and the chapter-over board shows
//   give_diamonds N      the player gets N diamonds (N >= 0)
//   expect_hero_hp N     the main hero has N hit points
//   expect_free_revives N  the game manager's free revives left
namespace UI {

void InstallLevelScript();

}  // namespace UI
