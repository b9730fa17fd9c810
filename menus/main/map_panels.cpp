/*
 * Fills the story and survival panels from the map list, animates tab panels, moves the tab
 * highlight and uncovers unlocked entries. Each map panel loads Maps at creation; enabling it or
 * calling UpdateBoardInfo schedules Refresh, and disabling cancels what is pending. The story
 * panel follows the player's current level, while the survival panel follows its own index and
 * publishes the chosen map in UIInfo::SurviveMapdata. BoardAnimation and ProgressBar both read
 * MainBoard's CurrentType, which decides whether a faded panel stays and where the highlight sits.
 */
#include "menus/main/map_panels.h"

#include "client/core/client.h"
#include "client/data/level_data.h"
#include "client/data/map_data.h"
#include "client/data/mod_map.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui/base/ui_info.h"
#include "ui/sound/audio_controller.h"

namespace UI {
namespace {

// The panels keep these pointers without owning them, so the map data must outlive the panels.
// Without a map module the list is empty.
std::vector<GameClient::MapData*> MapList() {
    const GameClient::ModMap* maps = GameClient::Client::Map();
    return maps ? maps->GetMapList() : std::vector<GameClient::MapData*>{};
}

// Equal text is not set again, so repeated refreshes leave an unchanged label alone.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get(); t && t->text() != value) t->set_text(value);
}

// An empty path leaves the current picture in place.
void SetPicture(const engine::Handle<engine::ui::Image>& image, const std::string& path) {
    if (engine::ui::Image* i = image.get(); i && !path.empty()) i->set_sprite_path(path);
}

void ButtonSound() {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_CommonButton);
}

}  // namespace

// --- story-map panel ---

void Adventure::on_create() {
    Maps = MapList();
    // Pictures are paired with maps by position but stored by map id, stopping at the shorter
    // list. With ids 11, 12 and 13 and two pictures, 13 gets no entry and Refresh falls back to
    // the first picture.
    for (std::size_t i = 0; i < ShowList.size() && i < Maps.size(); ++i) MapSpriteDic[Maps[i]->ID] = ShowList[i];
}

void Adventure::UpdateBoardInfo() {
    if (!is_active_and_enabled()) return;
    call_later(0, [this] { Refresh(); });
}

void Adventure::Refresh() {
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    const GameClient::LevelData* level = player ? player->CurrentLevel : nullptr;
    const GameClient::MapData* map = level ? level->MapData : nullptr;
    // A missing player, level or map leaves the panel showing what it had.
    if (!map) return;
    CurrentMap = map->ID;
    const auto picture = MapSpriteDic.find(CurrentMap);
    SetPicture(show, picture != MapSpriteDic.end() ? picture->second : ShowList.empty() ? "" : ShowList.front());
    SetText(Chapter, map->Chapter + " " + map->Name);
    SetText(Description, map->Description);
}

void Adventure::ActiveButton() {
    if (engine::ui::Button* button = mainButton.get()) button->select();
}

// --- survival-map panel ---

void Survival::on_create() {
    if (engine::ui::Button* left = LeftButton.get())
        left_ = left->on_click.subscribe([h = engine::Handle<Survival>(this)] {
            if (Survival* self = h.get()) self->GotoLeft();
        });
    if (engine::ui::Button* right = RightButton.get())
        right_ = right->on_click.subscribe([h = engine::Handle<Survival>(this)] {
            if (Survival* self = h.get()) self->GotoRight();
        });
    Maps = MapList();
}

void Survival::GotoLeft() {
    ButtonSound();
    // The index stops at 0 instead of wrapping round; the sound plays and the panel refreshes even
    // there.
    if (CurrentMap != 0) --CurrentMap;
    UpdateBoardInfo();
}

void Survival::GotoRight() {
    ButtonSound();
    // With three maps the index stops at 2. The size is cast to a signed type, so an empty list
    // compares 1 with 0 and the index stays put.
    if (CurrentMap + 1 < static_cast<std::int32_t>(Maps.size())) ++CurrentMap;
    UpdateBoardInfo();
}

void Survival::UpdateBoardInfo() {
    if (!is_active_and_enabled()) return;
    // Refresh reads CurrentMap when it runs, so two quick arrow presses both end up drawing the
    // final index.
    call_later(0, [this] { Refresh(); });
}

void Survival::Refresh() {
    if (Maps.empty()) return;
    // CurrentMap is public and may have been set past the end, so it is pulled back to the last
    // map before it is used as an index.
    if (CurrentMap >= static_cast<std::int32_t>(Maps.size())) CurrentMap = static_cast<std::int32_t>(Maps.size()) - 1;
    const GameClient::MapData* map = Maps[static_cast<std::size_t>(CurrentMap)];
    // This makes the displayed map the chosen one: merely browsing to a map selects it, without a
    // separate confirmation.
    UIInfo::SurviveMapdata = map;
    // A map beyond the pictures shows the first one.
    if (!ShowList.empty())
        SetPicture(show, static_cast<std::size_t>(CurrentMap) < ShowList.size()
                             ? ShowList[static_cast<std::size_t>(CurrentMap)]
                             : ShowList.front());
    SetText(Chapter, map->SurviveName);
    SetText(Description, map->SurviveDes);
    engine::ui::Button* left = LeftButton.get();
    engine::ui::Button* right = RightButton.get();
    // Both arrows are switched on first because an earlier refresh may have hidden one. With three
    // maps, index 0 then hides the left arrow, index 1 keeps both and index 2 hides the right one.
    if (left) left->object().set_active(true);
    if (right) right->object().set_active(true);
    if (CurrentMap == static_cast<std::int32_t>(Maps.size()) - 1) {
        if (right) right->object().set_active(false);
    } else if (CurrentMap == 0) {
        if (left) left->object().set_active(false);
    }
}

void Survival::ActiveButton() {
    engine::ui::Button* button = mainButton.get();
    // A hidden or disabled button must not take the focus, so the default selection also stays as
    // it was.
    if (!button || !button->is_active_and_enabled()) return;
    button->ui().events().set_default_selected(button->ui().node(button->object()));
    button->select();
}

// --- panel tweens ---

void BoardAnimation::SetAlpha(float alpha) { object().get_or_add_component<engine::ui::CanvasGroup>().alpha = alpha; }

void BoardAnimation::Kill() {
    scale_.kill();
    fade_.kill();
}

void BoardAnimation::on_disable() { Kill(); }

void BoardAnimation::StartAnimation() {
    constexpr float kScaleSeconds = 0.5f, kFadeSeconds = 1.0f;
    // Tweens still running from an earlier show or hide would write the same scale and opacity as
    // the new ones.
    Kill();
    transform().set_local_scale({0.5f, 0.5f, 0.5f});
    SetAlpha(0.4f);
    engine::Tweens& tweens = engine::tweens_of(world());
    scale_ = engine::tween_local_scale(tweens, transform(), {.to = engine::Vector3{1, 1, 1}}, kScaleSeconds);
    // The fade's setter holds a bare this; this check lets the tween system find out through the
    // handle whether the panel still exists.
    auto alive = [h = engine::Handle<BoardAnimation>(this)] { return h.get() != nullptr; };
    fade_ = tweens.fade([this](float a) { SetAlpha(a); }, 0.4f, 1.0f, kFadeSeconds, this, alive);
}

void BoardAnimation::EndAnimation() {
    constexpr float kSeconds = 0.5f;
    Kill();
    engine::Tweens& tweens = engine::tweens_of(world());
    scale_ = engine::tween_local_scale(tweens, transform(), {.to = engine::Vector3{1.5f, 1.5f, 1.5f}}, kSeconds);
    // Fading starts from the present opacity, so a panel hidden at 0.7 during its show goes from
    // 0.7 to 0.01 without a jump.
    const float from = object().get_or_add_component<engine::ui::CanvasGroup>().alpha;
    auto alive = [h = engine::Handle<BoardAnimation>(this)] { return h.get() != nullptr; };
    fade_ = tweens.fade([this](float a) { SetAlpha(a); }, from, 0.01f, kSeconds, this, alive);
    // The choice between staying and switching off waits for the end of the fade, when CurrentType
    // may differ from what it was at the start.
    fade_.on_finished([h = engine::Handle<BoardAnimation>(this)] {
        if (BoardAnimation* self = h.get()) self->Restore();
    });
}

void BoardAnimation::Restore() {
    const MainBoard* board = MainBoard::Instance();
    // Without a board the panel is switched off as well.
    if (!board || board->CurrentType != Type) {
        object().set_active(false);
        return;
    }
    // The tab was chosen again while the panel faded: it stays.
    constexpr float kSeconds = 1.0f;
    // The scale tween lasts as long as the fade and may still have a step to write, which would
    // overwrite the scale set below.
    scale_.kill();
    transform().set_local_scale({1, 1, 1});
    auto alive = [h = engine::Handle<BoardAnimation>(this)] { return h.get() != nullptr; };
    fade_ = engine::tweens_of(world()).fade([this](float a) { SetAlpha(a); },
                                            object().get_or_add_component<engine::ui::CanvasGroup>().alpha, 1.0f,
                                            kSeconds, this, alive);
}

// --- tab highlight ---

void ProgressBar::on_update() {
    constexpr float kTabStep = 150;  // the tab buttons' spacing in the board's layout
    const MainBoard* board = MainBoard::Instance();
    engine::ui::Image* image = Image.get();
    if (!board || !image) return;
    // Adventure (0) puts the highlight at y 0, survive (1) at -150 and setting (3) at -450. The
    // position is worked out every frame, so a tab change needs no notification.
    if (auto* rect = engine::ui::rect_transform_of(image->object()))
        rect->set_anchored_position({0, -kTabStep * static_cast<float>(board->CurrentType)});
}

// --- locked-entry cover ---

void SurviveBoardShowShadow::on_enable() {
    // The check runs only when the cover is enabled, so progress made while it is showing counts
    // at the next enabling. This code never locks an entry again.
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    if (!player) return;
    bool unlocked = false;
    if (type == HideShadowType::level) {
        // The comparison is strict: an entry with Level 5 opens at player level 6.
        unlocked = Level < player->Level;
    } else {
        // The level to resume at stays the last checkpoint until the next one
        // is reached: cleared, it counts as passed too, else an entry that
        // asks to clear the first level stayed locked after it was cleared.
        const std::int32_t id = player->CurrentLevel ? player->CurrentLevel->ID : 0;
        // For Level 3, a current level of 3 unlocks only once passed, while 4 unlocks at once.
        // Having no current level counts as id 0.
        unlocked = Level < id || (Level == id && player->CurrentLevelPassed);
    }
    if (!unlocked) return;
    if (auto* button = get_component<engine::ui::Button>()) button->set_interactable(true);
    // The whole cover goes: its lock and its "clear ... to unlock" line lie on the button.
    if (engine::ui::Image* shadow = Shadow.get()) {
        shadow->set_enabled(false);
        shadow->object().set_active(false);
    }
}

}  // namespace UI
