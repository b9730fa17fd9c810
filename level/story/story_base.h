#pragma once
// The base of the level story scripts: a script listens to game events while
// its level is played. Scripts are found by class name ("Level7001Story")
// among those registered; their timed sequences run on the client's story
// module, so that switching any script off stops them all.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/events/mod_event_manager.h"
#include "client/game/level_story.h"
#include "engine/scene/routine.h"

namespace Games {

class StoryBase : public GameClient::LevelStory {
public:
    using Factory = std::function<std::shared_ptr<StoryBase>()>;
    // A story trigger's handler: the sequence to run.
    using OnStoryTrigger = std::function<engine::Routine()>;

    // A new script of the class registered under `name`; null (logged when the
    // log switch is on as "Stroy <name> not found") for an empty or unknown name.
    static std::shared_ptr<StoryBase> CreatStory(std::string_view name);
    // Makes a script class known under its class name.
    static void Register(std::string name, Factory factory);
    static void Unregister(std::string_view name);

    // Registers OnEvent for every id of EventEnums, then the story triggers.
    // Enabling twice without Disable registers twice.
    void Enable() override;
    // Removes the listeners, clears the story triggers and stops every sequence
    // running on the story module (of all scripts).
    void Disable() override;

    // The event ids the script listens to.
    virtual std::vector<GameClient::EventEnum> EventEnums() const { return {}; }
    virtual void OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args);
    // Seconds level play waits before each enemy of a boss wave, and after the boss has spawned.
    float BossPreSpawnTime() const override { return 0; }
    float BossPostSpawnTime() const override { return 0; }
    // A script that handles story triggers fills triggerDict here.
    virtual void RegisterStoryTrigger() {}

    // The class name the script was created under.
    const std::string& ClassName() const { return className_; }

protected:
    std::map<std::string, OnStoryTrigger, std::less<>> triggerDict;

private:
    std::string className_;
};

}  // namespace Games
