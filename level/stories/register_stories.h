#pragma once
// Makes the story levels' scripts known to StoryBase under their class names
// ("Level7001Story" ... ), so that each level's run record finds its script.
// Called once at start-up, before the level records are built.
namespace Games {

void RegisterLevelStories();

}  // namespace Games
