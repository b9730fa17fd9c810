/*
 * Creates level scripts by name and runs their common life: listening to game events while enabled
 * and answering them with coroutines. Register fills the factory map that CreatStory reads. Enable
 * subscribes OnEvent to the events listed by EventEnums, and OnEvent passes the matching sequence
 * to ModStory through StartSequence. Disable undoes all of this, and the story can then be enabled
 * again.
 */
#include "level/story/story_base.h"

#include <stdexcept>
#include <typeinfo>

#include "client/core/client.h"
#include "client/core/mod_story.h"
#include "client/data/hero_info.h"
#include "engine/base/log.h"

namespace Games {
namespace {

// Being local to the function, the map is built at first use, so it exists however early a caller
// registers. std::less<> allows lookup by string_view without building a string.
std::map<std::string, StoryBase::Factory, std::less<>>& Registry() {
    static std::map<std::string, StoryBase::Factory, std::less<>> registry;
    return registry;
}

// args[index] as a T, null when it is missing or of another kind.
template <class T>
T* PointerArg(const GameClient::EventArgs& args, std::size_t index) {
    if (index >= args.size()) return nullptr;
    // any_cast matches the exact type only: a pointer to a class derived from T counts as another
    // kind and gives null.
    if (const auto* p = std::any_cast<T*>(&args[index])) return *p;
    // The raw pointer takes no share of ownership, so it is good only while some owner keeps the
    // object.
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&args[index])) return p->get();
    return nullptr;
}

}  // namespace

void StoryBase::Register(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

void StoryBase::Unregister(std::string_view name) {
    if (const auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

std::shared_ptr<StoryBase> StoryBase::CreatStory(std::string_view name) {
    const auto it = name.empty() ? Registry().end() : Registry().find(name);
    // A registered but empty factory is treated like an unknown name.
    std::shared_ptr<StoryBase> story = it != Registry().end() && it->second ? it->second() : nullptr;
    if (!story) {
        if (GameClient::Client::ShowLog()) engine::log::info("Stroy " + std::string(name) + " not found");
        return nullptr;
    }
    story->className_ = std::string(name);
    return story;
}

engine::RoutineHandle StoryBase::StartSequence(engine::Routine sequence) {
    GameClient::ModStory* stories = GameClient::Client::Story();
    // Without a ModStory the sequence is dropped and the caller gets an empty handle.
    return stories ? stories->StartStorySequence(std::move(sequence)) : engine::RoutineHandle{};
}

engine::Routine StoryBase::OneFrame() { co_await engine::next_frame(); }

// The argument is null when the event carried no character, so a script's own version has to allow
// for that.
engine::Routine StoryBase::OnBossPostSpawn(Game::CharacterBase* characterBase) {
    (void)characterBase;
    co_await engine::next_frame();
}

// The base's start and end yield once: one frame.
engine::Routine StoryBase::OnStoryStart() { co_await engine::next_frame(); }

engine::Routine StoryBase::OnStoryEnd() { co_await engine::next_frame(); }

engine::Routine StoryBase::GetItem(int id) {
    (void)id;
    co_await engine::next_frame();
}

engine::Routine StoryBase::OnBossPreSpawn(std::shared_ptr<GameClient::HeroInfo> bossInfo, engine::Transform* pos) {
    (void)bossInfo;
    (void)pos;
    co_await engine::next_frame();
}

StoryBase::~StoryBase() {
    // The event manager's listeners hold a plain this, so they must be gone before the object is.
    // Sequences are not stopped here; only Disable does that.
    if (enabled_) RemoveListeners();
    if (listening_ == this) listening_ = nullptr;
}

void StoryBase::RemoveListeners() {
    // Walks the list saved by Enable instead of asking EventEnums again: in the destructor a
    // virtual call would no longer reach the derived script. The listener must be the same pair of
    // object and method that was registered.
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        for (GameClient::EventEnum id : registered_) events->RemoveListener(id, {this, &StoryBase::OnEvent});
    registered_.clear();
}

void StoryBase::Enable() {
    // Registering twice would deliver every event twice (a boss introduction
    // played twice after a restart at the save point).
    if (enabled_) return;
    enabled_ = true;
    listening_ = this;
    registered_ = EventEnums();
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        for (GameClient::EventEnum id : registered_) events->RegisterListener(id, {this, &StoryBase::OnEvent});
    // Disable empties triggerDict, so the triggers are registered anew on every Enable.
    RegisterStoryTrigger();
    if (GameClient::Client::ShowLog()) engine::log::info("[Client] Story " + className_ + " Enable");
}

void StoryBase::Disable() {
    enabled_ = false;
    if (listening_ == this) listening_ = nullptr;
    // There is no early return for a story already disabled: a second call finds registered_ empty
    // and removes nothing, but still stops the sequences.
    RemoveListeners();
    if (GameClient::Client::ShowLog()) engine::log::info("[Client] Story " + className_ + " Disabled");
    triggerDict.clear();
    if (GameClient::ModStory* stories = GameClient::Client::Story()) stories->StopStorySequences();
}

void StoryBase::OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args) {
    using GameClient::EventEnum;
    if (GameClient::Client::ShowLog())
        engine::log::info("[Game] Story on event " + std::string(GameClient::EventName(eventType)));
    switch (eventType) {
        case EventEnum::Game_Start: StartSequence(OnStoryStart()); break;
        case EventEnum::Game_Win: StartSequence(OnStoryEnd()); break;
        case EventEnum::Game_Stroy_Triggered: {
            // The senders always name the trigger; a delivery without one is a fault of the sender.
            if (args.empty()) throw std::invalid_argument("story trigger event without a trigger name");
            // Only a std::string counts as a name. A const char* argument such as "Door" leaves
            // text null and name empty, and so ends in the warning below.
            const auto* text = std::any_cast<std::string>(&args[0]);
            const std::string name = text ? *text : std::string();
            if (const auto it = triggerDict.find(name); text && it != triggerDict.end() && it->second)
                StartSequence(it->second());
            else
                engine::log::warning("[Game] Can not fount story trigger " + name + " Handler on this area");
            break;
        }
        case EventEnum::Game_Boss_PostSpawned: StartSequence(OnBossPostSpawn(PointerArg<Game::CharacterBase>(args, 0))); break;
        case EventEnum::Game_Boss_PreSpawn: {
            // Copying the shared_ptr lets the sequence keep the boss's data alive across frames,
            // after the event's arguments are gone. It stays null if the argument is missing or of
            // another kind.
            std::shared_ptr<GameClient::HeroInfo> boss;
            if (!args.empty())
                if (const auto* p = std::any_cast<std::shared_ptr<GameClient::HeroInfo>>(&args[0])) boss = *p;
            StartSequence(OnBossPreSpawn(std::move(boss), PointerArg<engine::Transform>(args, 1)));
            break;
        }
        case EventEnum::Game_Get_Item: {
            if (args.empty()) throw std::invalid_argument("item event without an item id");
            StartSequence(GetItem(std::any_cast<int>(args[0])));  // another kind throws bad_any_cast
            break;
        }
        default: break;
    }
}

}  // namespace Games
