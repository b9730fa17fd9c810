/*
 * Fills StoryBase's registry with one factory for each level script, so that a story can later be
 * made from its name alone.
 */
#include "level/stories/register_stories.h"

#include <memory>

#include "level/stories/area_stories.h"
#include "level/stories/boss_stories.h"
#include "level/stories/level7001_story.h"

namespace Games {
namespace {

template <class T>
void Add(const char* name) {
    // Every call of the factory makes a new T, so no state carries over from one story to the
    // next. Adding a name again replaces its factory.
    StoryBase::Register(name, [] { return std::make_shared<T>(); });
}

}  // namespace

// The string is the lookup key; CreatStory returns null for a name that does not match exactly.
void RegisterLevelStories() {
    Add<Level7001Story>("Level7001Story");
    Add<Level7002Story>("Level7002Story");
    Add<Level7003Story>("Level7003Story");
    Add<Level7004Story>("Level7004Story");
    Add<Level7005Story>("Level7005Story");
    Add<Level7006Story>("Level7006Story");
    Add<Level7007Story>("Level7007Story");
    Add<Level7008Story>("Level7008Story");
    Add<Level7009Story>("Level7009Story");
    Add<Level7010Story>("Level7010Story");
    Add<Level7011Story>("Level7011Story");
    Add<Level7012Story>("Level7012Story");
    Add<Level7013Story>("Level7013Story");
    Add<Level7014Story>("Level7014Story");
    Add<Level7015Story>("Level7015Story");
    Add<Level7024Story>("Level7024Story");
    Add<Level7028Story>("Level7028Story");
}

}  // namespace Games
