#include "level/story/story_base.h"

#include "client/core/client.h"
#include "client/core/mod_story.h"
#include "engine/base/log.h"

namespace Games {
namespace {

std::map<std::string, StoryBase::Factory, std::less<>>& Registry() {
    static std::map<std::string, StoryBase::Factory, std::less<>> registry;
    return registry;
}

}  // namespace

void StoryBase::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

void StoryBase::Unregister(std::string_view name) {
    if (const auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

std::shared_ptr<StoryBase> StoryBase::CreatStory(std::string_view name) {
    const auto it = name.empty() ? Registry().end() : Registry().find(name);
    std::shared_ptr<StoryBase> story = it != Registry().end() && it->second ? it->second() : nullptr;
    if (!story) {
        if (GameClient::Client::ShowLog()) engine::log::info("Stroy " + std::string(name) + " not found");
        return nullptr;
    }
    story->className_ = std::string(name);
    return story;
}

void StoryBase::Enable() {
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        for (GameClient::EventEnum id : EventEnums()) events->RegisterListener(id, {this, &StoryBase::OnEvent});
    RegisterStoryTrigger();
    if (GameClient::Client::ShowLog()) engine::log::info("[Client] Story " + className_ + " Enable");
}

void StoryBase::Disable() {
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        for (GameClient::EventEnum id : EventEnums()) events->RemoveListener(id, {this, &StoryBase::OnEvent});
    if (GameClient::Client::ShowLog()) engine::log::info("[Client] Story " + className_ + " Disabled");
    triggerDict.clear();
    if (GameClient::ModStory* stories = GameClient::Client::Story()) stories->stop_all_routines();
}

void StoryBase::OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args) {
    (void)eventType;
    (void)args;
}

}  // namespace Games
