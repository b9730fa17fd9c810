/*
 * Turns touches on the in-level controls into hero actions and keeps the buttons' look in step
 * with the hero. A SkillButton works through its SkillButtonSlot: the slot supplies cool-down,
 * item record and cast function, on_update polls them each frame, and a click checks hero,
 * cool-down and count before casting. When a sub-weapon has run out, the click can lead to a video
 * whose reward is granted in a later on_update through isRefresh. The roll button and auto-fire
 * toggle act through the control facade, and the two click areas pass a click on to the buttons
 * beneath them.
 */
#include "ui/hud/controls.h"

#include <cmath>
#include <string>

#include "battle/characters/character_base.h"
#include "battle/characters/character_move.h"
#include "battle/characters/character_state.h"
#include "battle/characters/hero.h"
#include "battle/control/ui_interface.h"
#include "battle/hud/play_board.h"
#include "battle/skills/character_skill.h"
#include "client/core/client.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "services/ads/mod_ads.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/config/analytics_mgr.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI {
namespace {

using engine::ui::EventKind;

// Takes a localization key, not finished text. Without a screen controller the notice is lost.
void Notice(const std::string& key) {
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(TipType::Notice, LocalizedUtil::t(key));
}

// A missing refresh service counts as 0 free offers, which hides the add marker and blocks the
// video offer.
int FreePropNums() {
    const GameClient::TomorrowRefresh* refresh = GameClient::TomorrowRefresh::Ins();
    return refresh ? refresh->FreePropNums : 0;
}

}  // namespace

// --- AttackButton ---

void AttackButton::OnPointerDown() {
    // Subscribers of the event run before the optional hook; the hook is a plain function and may
    // be empty.
    OnAttackDown.invoke();
    if (OnAttackBtnDown) OnAttackBtnDown();
}

void AttackButton::OnPointerUp() { OnAttackUp.invoke(); }

bool AttackButton::handles(EventKind kind) const {
    return kind == EventKind::PointerDown || kind == EventKind::PointerUp;
}

void AttackButton::on_event(EventKind kind, engine::ui::PointerEventData&) {
    if (kind == EventKind::PointerDown) OnPointerDown();
    if (kind == EventKind::PointerUp) OnPointerUp();
}

// --- SkillButton ---

GameClient::SkillType SkillButtonSlot::Type() const {
    // A slot without a record or row counts as a sub-weapon, so code that reads the item count
    // must still test SkillInfo for null.
    return SkillInfo && SkillInfo->Data ? SkillInfo->Data->Type : GameClient::SkillType::HeroSubWeapon;
}

void SkillButton::on_create() {
    // skillButton is not among the fields that describe registers, so unless it was set earlier
    // the Button on this same object is used.
    if (!skillButton) skillButton = get_component<engine::ui::Button>();
    if (engine::ui::Button* button = skillButton.get())
        click_ = button->on_click.subscribe([this] { OnButtonClick(); });
}

// Binds the button to a slot and reveals it. A null binding clears the slot and leaves the rest as
// it was; on_update and OnButtonClick then return at once. Activation comes after icon, count and
// mask are set, so the button does not appear with the previous slot's content.
void SkillButton::InitSkillButton(std::shared_ptr<SkillButtonSlot> binding) {
    slot = std::move(binding);
    if (!slot) return;
    if (engine::ui::Image* icon = Icon.get())
        icon->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Game), slot->Icon));
    if (slot->Type() == GameClient::SkillType::HeroSubWeapon && slot->SkillInfo) {
        const int count = slot->SkillInfo->Number();
        if (Number) Number->set_text(std::to_string(count));
        if (Shadow) {
            if (count == 0) Shadow->object().set_active(true);
            if (count > 0) Shadow->object().set_active(false);
        }
    }
    if (Mask) Mask->set_fill_amount(0);
    object().set_active(true);
    SkillIndex = slot->SkillUseIndex;
}

// Refreshes the count and the empty-stock shadow after a use or a grant. Other skill types carry
// no count, so they are left alone.
void SkillButton::UpdateButtonInfo() {
    if (!slot || !slot->SkillInfo || slot->Type() != GameClient::SkillType::HeroSubWeapon) return;
    const int count = slot->SkillInfo->Number();
    if (Number) Number->set_text(std::to_string(count));
    if (Shadow) {
        if (count == 0) Shadow->object().set_active(true);
        if (count >= 1) Shadow->object().set_active(false);
    }
}

void SkillButton::on_update() {
    if (!slot) return;
    const bool cooling = slot->IsCD && slot->IsCD();
    // Both functions are optional. A slot without IsCD is treated as ready, and one without
    // CDFraction shows no cover even while it cools down.
    const float fill = cooling && slot->CDFraction ? slot->CDFraction() : 0.0f;
    if (Mask) Mask->set_fill_amount(fill);
    // The add marker is re-evaluated only when the cover is practically gone: at a fill of 0.5 it
    // keeps its last state. With fill 0, count 0 and 2 free offers it shows; with count 1 or no
    // offers it hides.
    if (engine::Object* add = goAdd.get(); add && std::fabs(fill) < 0.01f) {
        const int count = slot->SkillInfo ? slot->SkillInfo->Number() : 0;
        add->set_active(count < 1 && FreePropNums() > 0);
    }
    if (isRefresh) {
        GetReward();
        isRefresh = false;
    }
}

bool SkillButton::HeroCanAct() {
    Game::CharacterBase* hero = Game::Hero::MainHero();
    if (!hero) return false;
    // A hero without a state or skill component is not held back by the check that needs it.
    if (hero->characterState && hero->characterState->IsCurrentState(Game::FSM::State::Rolling)) return false;
    if (hero->characterSkill && hero->characterSkill->UsingSkill) return false;
    return true;
}

// Handles a press in order: hero free, slot not cooling, then type. Other skills cast directly,
// without looking at a count. A sub-weapon raises OnButton first, so listeners hear the press even
// when the stock is 0; with stock it is used and cast, and without stock it leads to the video
// offer if free offers remain.
void SkillButton::OnButtonClick() {
    if (!slot || !HeroCanAct()) return;
    if (slot->IsCD && slot->IsCD()) return;
    if (slot->Type() != GameClient::SkillType::HeroSubWeapon) {
        if (slot->Cast) slot->Cast();
        return;
    }
    OnButton.invoke();
    if (slot->SkillInfo && slot->SkillInfo->Number() > 0) {
        slot->SkillInfo->Use();
        // The count is read again after Use, so the label and shadow show what is left.
        UpdateButtonInfo();
        if (slot->Cast) slot->Cast();
        GameClient::AnalyticsMgr::ItemUse(slot->SkillInfo->Data ? slot->SkillInfo->Data->Name : std::string());
    } else if (FreePropNums() > 0) {
        AdsGetProp();
    }
}

void SkillButton::AdsGetProp() {
    GameClient::ModAds* ads = GameClient::Client::Ads();
    if (ads && ads->IsVideoAdsReady()) {
        // The grant waits for the next frame: the host may call back anywhere in one.
        ads->ShowVideoAds([self = engine::Handle<SkillButton>(this)] {
            if (SkillButton* button = self.get()) button->isRefresh = true;
        });
    } else {
        Notice("UI_AdvertisingIsNotReady");
    }
}

void SkillButton::GetReward() {
    if (GameClient::TomorrowRefresh* refresh = GameClient::TomorrowRefresh::Ins()) refresh->FreePropNums -= 1;
    if (slot && slot->SkillInfo)
        slot->SkillInfo->Ads_Buy(slot->SkillInfo->Data && slot->SkillInfo->Data->ID == 4008 ? 1 : 3);
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(AudioName::Audio_Buy);
    Notice("UI_SKILLWEAPONDETAIL_ONBUY");
    UpdateButtonInfo();
}

void SkillButton::describe(engine::TypeBuilder<SkillButton>& t) {
    t.field("Icon", &SkillButton::Icon)
        .field("Mask", &SkillButton::Mask)
        .field("Number", &SkillButton::Number)
        .field("Price", &SkillButton::Price)
        .field("goAdd", &SkillButton::goAdd)
        .field("Shadow", &SkillButton::Shadow)
        .field("SkillIndex", &SkillButton::SkillIndex);
}

// --- RollButton ---

void RollButton::on_update() {
    // With no heroes the cover keeps its last fill. With heroes but no main hero or move
    // component, it is cleared to 0.
    if (Game::Hero::Heros.empty()) return;
    Game::CharacterBase* hero = Game::Hero::MainHero();
    const Game::CharacterMove* move = hero ? hero->characterMove : nullptr;
    if (engine::ui::Image* mask = CDMask.get())
        mask->set_fill_amount(move && move->IsRollCD() ? move->RollCDPercentage() : 0.0f);
}

void RollButton::OnPointerClick() {
    if (Game::Hero::Heros.empty()) return;
    Game::CharacterBase* hero = Game::Hero::MainHero();
    if (hero && hero->characterMove && hero->characterMove->IsRollCD()) return;
    Game::UIInterface::CharacterRoll(-1);
}

bool RollButton::handles(EventKind kind) const { return kind == EventKind::PointerClick; }

// The event kind is not checked here, so this relies on handles admitting clicks alone.
void RollButton::on_event(EventKind, engine::ui::PointerEventData&) { OnPointerClick(); }

void RollButton::describe(engine::TypeBuilder<RollButton>& t) { t.field("CDMask", &RollButton::CDMask); }

// --- AutoAttackToggle ---

void AutoAttackToggle::on_start() {
    if (engine::ui::Toggle* toggle = get_component<engine::ui::Toggle>())
        changed_ = toggle->on_value_changed.subscribe([this](bool on) { OnValueChanged(on); });
}

void AutoAttackToggle::OnValueChanged(bool on) {
    if (Games::GameManager* manager = Games::GameManager::Ins()) manager->AutoFire = on;
    // Clearing AutoFire does not end an attack already under way, so switching off also sends a
    // stop, even when no game manager exists.
    if (!on) Game::UIInterface::CharacterStopAttack(-1);
}

// --- TouchArea ---

bool TouchArea::handles(EventKind kind) const { return kind == EventKind::PointerClick; }

void TouchArea::on_event(EventKind, engine::ui::PointerEventData& data) { OnPointerClick(data); }

void TouchArea::OnPointerClick(const engine::ui::PointerEventData& data) {
    auto& ui = engine::ui::UISystem::of(world());
    // Every button under the point fires, not just the topmost. The area itself is skipped, since
    // it lies under the same point. Buttons are triggered straight through on_click, whereas
    // TutorialArea delivers a pointer event to them.
    for (engine::Object* hit : ui.hit_all(data.position)) {
        if (hit == &object()) continue;
        if (engine::ui::Button* button = hit->get_component<engine::ui::Button>()) button->on_click.invoke();
    }
}

// --- TutorialArea ---

void TutorialArea::on_create() {
    canvasGroup = &object().get_or_add_component<engine::ui::CanvasGroup>();
    canvasGroup->blocks_raycasts = true;
    // Keeps the settings of parent groups from overriding this one, so an overlay that turns off
    // input around the area does not turn off the area.
    canvasGroup->ignore_parent_groups = true;
}

bool TutorialArea::handles(EventKind kind) const { return kind == EventKind::PointerClick; }

void TutorialArea::on_event(EventKind, engine::ui::PointerEventData& data) { OnPointerClick(data); }

void TutorialArea::OnPointerClick(engine::ui::PointerEventData& data) {
    auto& ui = engine::ui::UISystem::of(world());
    for (engine::Object* hit : ui.hit_all(data.position)) {
        if (hit == &object() || !hit->get_component<engine::ui::Button>()) continue;
        ui.deliver(ui.node(*hit), EventKind::PointerClick, data);
    }
    // Runs after the buttons below have had the click, and also when none was hit.
    if (OnClick) OnClick();
}

// --- GameBoardTutor ---

void GameBoardTutor::on_create() {
    if (SkillButton* button = skillButton.get()) pressed_ = button->OnButton.subscribe([] {});
}

void GameBoardTutor::on_disable() {
    if (Game::Guide().Exists()) Game::Guide().ClearAll();
}

// The member is registered as "SkillButton", with a capital S, unlike its C++ name.
void GameBoardTutor::describe(engine::TypeBuilder<GameBoardTutor>& t) {
    t.field("SkillButton", &GameBoardTutor::skillButton);
}

}  // namespace UI
