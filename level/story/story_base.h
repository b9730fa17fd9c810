#pragma once
// The base of the level story scripts. A level's run record makes its script
// when the record is built ("Level" + level id + "Story"), switches it on while
// its level is played and off when the level is closed or gives way to the
// next one. While on, the script listens to the game events it names and
// answers them with timed sequences.
//
// Scripts never run their sequences themselves: every sequence goes to the
// client's story module (StartSequence), which persists across scene loads.
// Switching any script off stops them all, whichever script started them.
//
// Scripts are found by class name among those registered (Register); the
// level stories register themselves through RegisterLevelStories
// (level/stories). A script lives as long as its run record.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/events/mod_event_manager.h"
#include "client/game/level_story.h"
#include "engine/scene/routine.h"

namespace engine {
class Transform;
}

namespace GameClient {
class HeroInfo;
}

namespace Game {
class CharacterBase;
}

namespace Games {

class StoryBase : public GameClient::LevelStory {
public:
    StoryBase() = default;
    StoryBase(const StoryBase&) = delete;
    StoryBase& operator=(const StoryBase&) = delete;
    // A script dropped while listening takes its listeners with it.
    ~StoryBase() override;

    using Factory = std::function<std::shared_ptr<StoryBase>()>;
    // A story trigger's handler: the sequence to run.
    using OnStoryTrigger = std::function<engine::Routine()>;

    // A new script of the class registered under `name`; null for an empty or
    // unknown name, logged as "Stroy <name> not found" when the log switch is on.
    static std::shared_ptr<StoryBase> CreatStory(std::string_view name);
    // Makes a script class known under its class name (replacing an earlier one).
    static void Register(std::string name, Factory factory);
    static void Unregister(std::string_view name);

    // --- the script's operations, in the order of its table of operations ---
    // A boss wave's boss has been created (null when the wave created nothing).
    virtual engine::Routine OnBossPostSpawn(Game::CharacterBase* characterBase);
    // The level scene has loaded.
    virtual engine::Routine OnStoryStart();
    // Read by nobody; false in every script.
    virtual bool TakenStoryTriggerControl() const { return false; }
    // Removes the listeners, clears the story triggers and stops every sequence
    // running on the story module (of all scripts).
    void Disable() override;
    // A story trigger of type item was touched.
    virtual engine::Routine GetItem(int id);
    // A boss wave is about to be created: the boss's record and spawn point.
    virtual engine::Routine OnBossPreSpawn(std::shared_ptr<GameClient::HeroInfo> bossInfo, engine::Transform* pos);
    // Registers OnEvent for every id of EventEnums, then the story triggers.
    // A second Enable before Disable does nothing, so no event is delivered twice.
    void Enable() override;
    // The event ids the script listens to.
    virtual std::vector<GameClient::EventEnum> EventEnums() const { return {}; }
    // The event router: starts the base's sequences for Game_Start, Game_Win,
    // the story triggers, the boss hooks and items; other ids are ignored.
    // Scripts handle their own ids first and pass the rest here.
    virtual void OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args);
    // The chapter has been won.
    virtual engine::Routine OnStoryEnd();
    // Seconds level play waits before each enemy of a boss wave, and after the boss has spawned.
    float BossPreSpawnTime() const override { return 0; }
    float BossPostSpawnTime() const override { return 0; }
    // A script that handles story triggers fills triggerDict here.
    virtual void RegisterStoryTrigger() {}
    // Read by nobody; false in every script.
    virtual bool TakenDoorControl() const { return false; }

    // Runs a sequence on the client's story module; an empty handle when the
    // client has no story module (the sequence is then dropped).
    static engine::RoutineHandle StartSequence(engine::Routine sequence);
    // A sequence that waits one frame and ends.
    static engine::Routine OneFrame();

    // Listening: enabled and not disabled since.
    bool Enabled() const { return enabled_; }
    // The class name the script was created under.
    const std::string& ClassName() const { return className_; }

protected:
    std::map<std::string, OnStoryTrigger, std::less<>> triggerDict;

private:
    void RemoveListeners();

    std::string className_;
    bool enabled_ = false;
    // The ids registered by Enable (EventEnums cannot be asked in the destructor).
    std::vector<GameClient::EventEnum> registered_;
};

}  // namespace Games
