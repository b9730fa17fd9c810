/*
 * Sorts each level event into one of two paths: a sequence that lasts one frame, or the shared
 * routing of StoryBase. The constructors hold the whole difference between most of these levels,
 * as two lists: the events to listen to and, separately, those to answer with the short sequence.
 * Level 7004 takes the area's end out before that sorting and runs its shop hint instead.
 */
#include "level/stories/area_stories.h"

#include <algorithm>
#include <utility>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "battle/hud/play_board.h"
#include "level/stories/level7001_story.h"

namespace Games {
namespace {

using GameClient::EventEnum;
using namespace StoryEvents;

}  // namespace

AreaStory::AreaStory(std::vector<EventEnum> events, std::vector<EventEnum> empty)
    : events_(std::move(events)), empty_(std::move(empty)) {}

// The empty_ list is asked first, so an event in it does not reach the router even if the router
// could handle it.
void AreaStory::OnEvent(EventEnum eventType, const GameClient::EventArgs& args) {
    if (std::find(empty_.begin(), empty_.end(), eventType) != empty_.end())
        StartSequence(OneFrame());
    else
        StoryBase::OnEvent(eventType, args);
}

// For example, kEnter is in both lists and gets the one-frame sequence, while kStart is only in
// the first and goes to StoryBase.
Level7002Story::Level7002Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kAreaEnd, kEnter}, {kAreaEnd, kEnter}) {}
Level7003Story::Level7003Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kAreaEnd, kEnter}, {kAreaEnd, kEnter}) {}
// 7005 listens to the area's end but leaves it to the router, which ignores it.
Level7005Story::Level7005Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kEnter}) {}
Level7006Story::Level7006Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kAreaEnd, kEnter}) {}
Level7008Story::Level7008Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kAreaEnd, kEnter}) {}
Level7009Story::Level7009Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kAreaEnd, kEnter}) {}
// 7007 would answer an area's end too, but does not listen to it.
Level7007Story::Level7007Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter}, {kAreaEnd, kEnter}) {}
Level7010Story::Level7010Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter}, {kEnter}) {}
Level7012Story::Level7012Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter}, {kEnter}) {}
Level7013Story::Level7013Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter}, {kEnter}) {}
Level7014Story::Level7014Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter}, {kEnter}) {}

engine::Routine Level7007Story::Raisebridge() { co_await engine::next_frame(); }

Level7004Story::Level7004Story() : AreaStory({kStart, kTrigger, kBossPost, kBossPre, kEnter, kAreaEnd}, {kEnter}) {}

// kAreaEnd is caught here because it is not in this level's second list: AreaStory would pass it
// to the router and the hint would not start.
void Level7004Story::OnEvent(EventEnum eventType, const GameClient::EventArgs& args) {
    if (eventType == kAreaEnd)
        StartSequence(ShowShopHint());
    else
        AreaStory::OnEvent(eventType, args);
}

engine::Routine Level7004Story::ShowShopHint() {
    GameClient::PlayerInfo* player = GameClient::Client::Player();
    // Only the exact step qualifies. Raising it below moves the player from 5 to 6, so the next
    // area end fails this test and the hint is not repeated; the save keeps that.
    if (player && player->GameStep == static_cast<int>(Level7001Story::GameGuideStep::OtherInfo)) {
        Game::Guide().ShowShop(0, 0);
        ++player->GameStep;
        GameClient::Client::Save(false);
    }
    // Reached on both paths, so the sequence takes one frame even when no hint is shown.
    co_await engine::next_frame();
}

engine::Routine Level7004Story::CameraShake() { co_await engine::next_frame(); }

}  // namespace Games
