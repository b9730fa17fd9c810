#pragma once
// The scripts of the story levels that only react to area events: each
// listens to its own list of events, answers some of them with a sequence of
// one frame and passes the others to the router of StoryBase. Level 7004's
// script also shows the shop hint at an area's end once the tutorial has
// reached its last step.
#include <vector>

#include "level/story/story_base.h"

namespace Games {

// Short names of the events the area scripts list.
namespace StoryEvents {
inline constexpr GameClient::EventEnum kStart = GameClient::EventEnum::Game_Start;
inline constexpr GameClient::EventEnum kTrigger = GameClient::EventEnum::Game_Stroy_Triggered;
inline constexpr GameClient::EventEnum kBossPost = GameClient::EventEnum::Game_Boss_PostSpawned;
inline constexpr GameClient::EventEnum kBossPre = GameClient::EventEnum::Game_Boss_PreSpawn;
inline constexpr GameClient::EventEnum kAreaEnd = GameClient::EventEnum::Game_Area_End;
inline constexpr GameClient::EventEnum kEnter = GameClient::EventEnum::Game_Enter_Area;
}  // namespace StoryEvents

class AreaStory : public StoryBase {
public:
    // `events`: the ids listened to; `empty`: those answered by a one-frame sequence.
    AreaStory(std::vector<GameClient::EventEnum> events, std::vector<GameClient::EventEnum> empty);

    std::vector<GameClient::EventEnum> EventEnums() const override { return events_; }
    void OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args) override;

private:
    std::vector<GameClient::EventEnum> events_;
    std::vector<GameClient::EventEnum> empty_;
};

class Level7002Story : public AreaStory {
public:
    Level7002Story();
};
class Level7003Story : public AreaStory {
public:
    Level7003Story();
};
class Level7005Story : public AreaStory {
public:
    Level7005Story();
};
class Level7006Story : public AreaStory {
public:
    Level7006Story();
};
class Level7008Story : public AreaStory {
public:
    Level7008Story();
};
class Level7009Story : public AreaStory {
public:
    Level7009Story();
};
class Level7010Story : public AreaStory {
public:
    Level7010Story();
};
class Level7012Story : public AreaStory {
public:
    Level7012Story();
};
class Level7013Story : public AreaStory {
public:
    Level7013Story();
};
class Level7014Story : public AreaStory {
public:
    Level7014Story();
};

class Level7007Story : public AreaStory {
public:
    Level7007Story();
    // Waits one frame; nothing starts it.
    engine::Routine Raisebridge();
};

class Level7004Story : public AreaStory {
public:
    Level7004Story();
    // Game_Area_End: the shop hint, when the tutorial stands at its last hint (step 5).
    void OnEvent(GameClient::EventEnum eventType, const GameClient::EventArgs& args) override;
    engine::Routine ShowShopHint();
    // Waits one frame; nothing starts it.
    engine::Routine CameraShake();
};

}  // namespace Games
