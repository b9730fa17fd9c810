/*
 * Runs the in-level HUD and three smaller boards: boss introduction, coin and diamond display, and
 * coin entry. GamePlayBoard registers itself as the current board on creation; requests then reach
 * it as method calls, and it copies values from the player data or the arguments into its child
 * widgets. Widgets are reached through handles and tested before use, so a board with parts left
 * out still works. SkillButtons has a fixed layout that the binding methods share: indices 0 to 2
 * for ordinary slots and 3 for the magic prop. PlayerHUD carries the last health fraction from
 * SetGlobalHUDValue to ShowLessBlood.
 */
#include "ui/hud/game_play_board.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "battle/hud/hud_bar.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/events/mod_event_manager.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localized_util.h"
#include "foundation/uicomponents/image_sprite_reassign.h"
#include "level/game/game_manager.h"
#include "services/ads/mod_ads.h"
#include "services/config/mod_analytics.h"
#include "services/config/mod_config.h"
#include "ui/hud/controls.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/use_guide.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/atlas_manager.h"
#include "ui/toolkit/navigation_buttons.h"

namespace UI {
namespace {

// Accepts null, so callers can pass handle.get() without testing it.
void SetActive(engine::Component* c, bool on) {
    if (c) c->object().set_active(on);
}

GameClient::PlayerInfo* Player() { return GameClient::Client::Player(); }

void PlaySound(AudioName name) {
    if (AudioController* audio = AudioController::Instance()) audio->SetAudio(name);
}

// With no screen controller the answer is None, so the board behaves as if no dialog were open.
DialogType CurrentDialog() {
    const MainUIController* ui = MainUIController::Instance();
    return ui ? ui->CurrentDialogType() : DialogType::None;
}

// Selects `object` for gamepad navigation unless a selection change runs or it is selected.
void KeepSelected(engine::Component& owner) {
    auto& ui = engine::ui::UISystem::of(owner.world());
    auto& events = ui.events();
    // Setting a selection while another change is running would nest one change inside the other.
    if (events.changing_selection()) return;
    const engine::ui::NodeId node = ui.node(owner.object());
    // on_update calls this each frame, so the comparison avoids a new selection change on every
    // one of them.
    if (events.selected() != node) events.set_selected(node);
}

// Passes the level-up event to whichever board is current when it arrives. It keeps no board
// pointer, so it cannot refer to an old one.
class LevelUpListener {
public:
    void OnEvent(GameClient::EventEnum, const GameClient::EventArgs&) {
        if (GamePlayBoard* board = GamePlayBoard::Ins()) board->UpdateLevel();
    }
};
// One object at namespace scope gives registration and removal the same address to name.
LevelUpListener levelUpListener;

}  // namespace

std::string GamePlayBoard::HpText(int maxHp, float value) {
    // Rounds up so that a hero with any health left does not read as 0: with maxHp 100, a value of
    // 0.001 gives 0.1 and shows "1/100". With maxHp 150, a value of 0.5 shows "75/150".
    const int shown = static_cast<int>(std::ceil(static_cast<float>(maxHp) * value));
    return std::to_string(shown) + "/" + std::to_string(maxHp);
}

// Decides whether an interstitial follows a cleared wave: yes when the remainder of waveCount by
// adCount is 1. With adCount 3 that is waves 1, 4 and 7; with 0, which cannot be a divisor, it is
// wave 1 alone. With adCount 1 the remainder is always 0, so no wave qualifies.
bool GamePlayBoard::InterstitialAfterClear(int waveCount, int adCount) {
    int value = 0;
    if (adCount == 0) value = waveCount;
    else if (adCount == -1) value = 0;  // the remainder by -1 (and guards INT_MIN % -1)
    else value = waveCount % adCount;
    return value == 1;
}

// --- lifecycle ---

void GamePlayBoard::on_create() {
    // The board created last becomes the current one.
    ins_ = this;
    // The skill buttons stay hidden until InitSkillButton or AddSkillButotn binds a slot to them.
    for (auto& button : SkillButtons) SetActive(button.get(), false);
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        events->RegisterListener(GameClient::EventEnum::Player_LevelUp, {&levelUpListener, &LevelUpListener::OnEvent});
}

void GamePlayBoard::on_destroy() {
    // Names the same event, object and method as the registration in on_create; the two have to be
    // changed together.
    if (GameClient::ModEventManager* events = GameClient::Client::EventMgr())
        events->RemoveListener(GameClient::EventEnum::Player_LevelUp, {&levelUpListener, &LevelUpListener::OnEvent});
}

// Reloads portrait, level and currency from the player data each time the board is enabled. The
// portrait's sprite name is built from the hero row's ID, so ID 12 would ask for "Icon_Hero_12".
void GamePlayBoard::on_enable() {
    const GameClient::PlayerInfo* player = Player();
    if (player && player->MainHeroInfo && player->MainHeroInfo->Data && Avatar)
        Avatar->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Game),
                                                   "Icon_Hero_" + std::to_string(player->MainHeroInfo->Data->ID)));
    if (player && Level) Level->set_text(std::to_string(player->Level));
    UpdateCoin();
    UpdateDiamond();
    if (GameClient::ModAnalytics* analytics = GameClient::Client::Analytics()) analytics->SetVaild();
}

void GamePlayBoard::on_disable() {
    // Subscribers hear the reset before the board hides its parts below.
    if (!OnReset.empty()) OnReset.invoke();
    SetActive(Batter.get(), false);
    SetActive(BatterTip.get(), false);
    SetActive(LevelClear.get(), false);
    // The UI:: prefix is needed because the member LessBlood hides the type of the same name
    // inside this class. BossHUD, Batter and BatterTip are written the same way for that reason.
    if (UI::LessBlood* vignette = LessBlood.get()) {
        vignette->object().set_active(false);
        vignette->CancleInvokeSplash();
    }
    if (GameBoardUseGuide* guide = GameBoardUseGuide::Ins()) guide->DisableAll();
}

void GamePlayBoard::on_update() {
    // While a dialog is open the board does not take the gamepad selection away from it, and Start
    // cannot open a second pause dialog.
    if (CurrentDialog() != DialogType::None) return;
    KeepSelected(*this);
    const engine::Input* input = engine::find_input(world());
    if (input && input->any_gamepad_button_down(engine::gamepad_button::Start)) {
        PlaySound(AudioName::Audio_Game_Pause);
        if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::Pause);
        if (Games::GameManager* manager = Games::GameManager::Ins()) manager->PauseGame();
    }
}

// --- the hero ---

void GamePlayBoard::SetGlobalHUDValue(int maxHp, float value, bool lerp) {
    // The fraction is stored even when there is no health bar, because ShowLessBlood reads it
    // later.
    PlayerHUD = value;
    if (Game::HUDBar* bar = HPHUD.get()) {
        bar->UpdateFillAmoutValue(value, lerp);
        bar->SetText(HpText(maxHp, value));
    }
    // Each health update cancels the running low-health splash. A caller that wants it has to call
    // ShowLessBlood after this method, which then also uses the new fraction.
    if (UI::LessBlood* vignette = LessBlood.get()) vignette->CancleInvokeSplash();
}

// Sets the bar's starting fill alone; PlayerHUD and the health text stay as they were.
void GamePlayBoard::InitGlobalHUDValue(float value) {
    if (Game::HUDBar* bar = HPHUD.get()) bar->InitFillAmoutValue(value);
}

void GamePlayBoard::ShowLessBlood() {
    if (UI::LessBlood* vignette = LessBlood.get()) vignette->UpdateInfo(PlayerHUD);
}

void GamePlayBoard::UpdateExpHUD() {
    const GameClient::PlayerInfo* player = Player();
    if (Game::HUDBar* bar = ExpHUD.get(); bar && player) bar->UpdateFillAmoutValue(player->GetExpFloatVal(), false);
}

// Called by the level-up listener. The experience bar is refreshed along with the number, because
// its fraction belongs to the level just left.
void GamePlayBoard::UpdateLevel() {
    if (const GameClient::PlayerInfo* player = Player(); player && Level)
        Level->set_text(std::to_string(player->Level));
    UpdateExpHUD();
}

void GamePlayBoard::UpdateCoin() {
    if (const GameClient::PlayerInfo* player = Player()) SetCoinNumber(player->Coin);
}

void GamePlayBoard::UpdateDiamond() {
    if (const GameClient::PlayerInfo* player = Player()) SetDiamondNumber(player->Diamond);
}

void GamePlayBoard::SetCoinNumber(int n) {
    engine::log::info("===>update coin " + std::to_string(n));
    if (CoinText) CoinText->set_text(std::to_string(n));
}

void GamePlayBoard::SetDiamondNumber(int n) {
    if (DiamondText) DiamondText->set_text(std::to_string(n));
}

// Refreshes currency and item counts together; health, level and experience have their own update
// calls.
void GamePlayBoard::UpdateInfo() {
    UpdateCoin();
    UpdateDiamond();
    UpdateSkillButton();
}

void GamePlayBoard::UpdateSkillButton() {
    // Hidden buttons may still hold a slot from an earlier binding, since InitSkillButton hides
    // them without clearing it. Testing the active flag skips those.
    for (auto& button : SkillButtons)
        if (SkillButton* b = button.get(); b && b->object().active_self()) b->UpdateButtonInfo();
}

// Rebuilds the whole button row. Given ordinary A, a magic prop, then ordinary B, C and D, A, B
// and C take buttons 0, 1 and 2, the magic prop takes 3, and D finds no place. Null slots are
// skipped without using up a position. If several magic props are passed, the last one stays on
// button 3.
void GamePlayBoard::InitSkillButton(const std::vector<std::shared_ptr<SkillButtonSlot>>& skills) {
    for (auto& button : SkillButtons) SetActive(button.get(), false);
    // Yields null for an index beyond the list as well as for an empty handle, so a board with
    // fewer buttons needs no special case.
    auto button = [this](std::size_t i) { return i < SkillButtons.size() ? SkillButtons[i].get() : nullptr; };
    std::size_t next = 0;
    for (const auto& slot : skills) {
        if (!slot) continue;
        if (slot->Type() == GameClient::SkillType::MagicPropSkill) {
            if (SkillButton* b = button(3)) b->InitSkillButton(slot);
        } else if (next < 3) {
            if (SkillButton* b = button(next)) b->InitSkillButton(slot);
            ++next;
        }
    }
}

// Puts the slot on the first hidden button among indices 0 to 2; the active flag doubles as the
// mark for "taken". When all three are in use the slot is dropped. Moving the slot inside the loop
// is sound because the method returns straight afterwards.
void GamePlayBoard::AddSkillButotn(std::shared_ptr<SkillButtonSlot> slot) {
    for (std::size_t i = 0; i < 3 && i < SkillButtons.size(); ++i) {
        SkillButton* b = SkillButtons[i].get();
        if (b && !b->object().active_self()) {
            b->InitSkillButton(std::move(slot));
            return;
        }
    }
}

// --- the boss ---

void GamePlayBoard::ShowBossHUD(const GameClient::HeroData& data) {
    if (UI::BossHUD* hud = BossHUD.get()) hud->SetBossHUDShow(data);
}

void GamePlayBoard::InitBossHUDValue(float value) {
    if (UI::BossHUD* hud = BossHUD.get()) hud->InitBossHUDValue(value);
}

void GamePlayBoard::SetBossHUDValue(float value, bool lerp) {
    if (UI::BossHUD* hud = BossHUD.get()) hud->UpdateBossHUDValue(value, lerp);
}

void GamePlayBoard::HideBossHUD() {
    if (UI::BossHUD* hud = BossHUD.get()) hud->SetBossHUDHide();
}

// --- level play ---

void GamePlayBoard::Batters(int count) {
    if (UI::Batter* counter = Batter.get()) {
        counter->ChangeContent(count);
        counter->object().set_active(true);
    }
    if (UI::BatterTip* tip = BatterTip.get()) tip->UpdateContent(count);
    if (DribbleEffects* effects = BatterEffect.get()) effects->UpdateContent(count);
}

// Shows the counter with whatever count it last received; Batters is the call that changes the
// number.
void GamePlayBoard::ShowBatters() { SetActive(Batter.get(), true); }
void GamePlayBoard::HideBatters() { SetActive(Batter.get(), false); }

void GamePlayBoard::ShowArrow(int i, engine::Transform* target) {
    // Rejects indices outside the list before the cast: with 4 arrows, 0 to 3 are valid. A
    // negative index cast to size_t would become a huge one.
    if (i < 0 || i >= static_cast<int>(Arrows.size())) return;
    if (Arrow* arrow = Arrows[static_cast<std::size_t>(i)].get()) {
        arrow->Show(target);
        arrow->Target = target;
    }
}

// Hides every arrow, not a single one, so it takes no index.
void GamePlayBoard::HideArrow() {
    for (auto& arrow : Arrows)
        if (Arrow* a = arrow.get()) a->Hide();
}

void GamePlayBoard::UpdateTimeValue(const std::string& text) {
    if (TimeText) TimeText->set_text(text);
}

// Switches the text's parent rather than the text, so whatever else sits under that parent appears
// and disappears with it. A text without a parent is left alone. HideTime mirrors this.
void GamePlayBoard::ShowTime() {
    if (engine::ui::Text* text = TimeText.get())
        if (engine::Transform* parent = text->transform().parent()) parent->object().set_active(true);
}

void GamePlayBoard::HideTime() {
    if (engine::ui::Text* text = TimeText.get())
        if (engine::Transform* parent = text->transform().parent()) parent->object().set_active(false);
}

void GamePlayBoard::ShowSpawn(const std::string& content) {
    if (Spwan* line = Spawn.get()) {
        // The text is set before the line is activated, so the previous message does not show.
        line->UpdateContent(content);
        line->object().set_active(true);
    }
}

void GamePlayBoard::HideSpawn() { SetActive(Spawn.get(), false); }

void GamePlayBoard::ShowCountDown(bool show) { SetActive(CountDownText.get(), show); }

// The number stands between two translated parts, so each language can word both sides of it. This
// sets the text alone; ShowCountDown controls whether it is visible.
void GamePlayBoard::SetCountDown(int n) {
    if (CountDownText)
        CountDownText->set_text(LocalizedUtil::t("UI_GAMEPLAYBOARD_SETCOUNTDOWN") + std::to_string(n) +
                                LocalizedUtil::t("UI_GAMEPLAYBOARD_SETCOUNTDOWN_1"));
}

void GamePlayBoard::ShowCRIT() { SetActive(CRIT.get(), true); }

void GamePlayBoard::ShowTip(std::string_view content) {
    if (TipPopup* tip = Tip.get()) tip->ShowText(std::string(content));
}

void GamePlayBoard::ShowTipDelay(const std::string& content, float delay) {
    // The text is captured by value because the caller's string may be gone when the delay ends.
    call_later(delay, [this, content] { ShowTip(content); });
}

void GamePlayBoard::ShowGameBoard(bool show) { object().set_active(show); }

// Plays the sound and shows the banner in every case, then decides about an ad. An open surprise
// box rules the ad out, as does missing game or config data. Otherwise InterstitialAfterClear
// decides: WaveCount 4 with AdCount 3 leaves remainder 1 and shows one.
void GamePlayBoard::ShowLevelClear() {
    PlaySound(AudioName::Audio_LevelClear);
    SetActive(LevelClear.get(), true);
    if (CurrentDialog() == DialogType::SurpriseBox) {
        engine::log::info("宝箱....");
        return;
    }
    const GameClient::ModGame* game = GameClient::Client::Game();
    const GameClient::ModConfig* config = GameClient::Client::Config();
    if (!game || !config) return;
    if (InterstitialAfterClear(game->Info.WaveCount, config->AdCount))
        if (GameClient::ModAds* ads = GameClient::Client::Ads()) ads->ShowInterAds();
}

// Registers the board's widget references. PlayerHUD is left out, as it is a running value that
// SetGlobalHUDValue writes.
void GamePlayBoard::describe(engine::TypeBuilder<GamePlayBoard>& t) {
    t.field("AttackButton", &GamePlayBoard::AttackButton)
        .field("Batter", &GamePlayBoard::Batter)
        .field("BatterTip", &GamePlayBoard::BatterTip)
        .field("BatterEffect", &GamePlayBoard::BatterEffect)
        .field("BossHUD", &GamePlayBoard::BossHUD)
        .field("Tip", &GamePlayBoard::Tip)
        .field("Spawn", &GamePlayBoard::Spawn)
        .field("Level", &GamePlayBoard::Level)
        .field("LevelClear", &GamePlayBoard::LevelClear)
        .field("SkillButtons", &GamePlayBoard::SkillButtons)
        .field("CoinText", &GamePlayBoard::CoinText)
        .field("DiamondText", &GamePlayBoard::DiamondText)
        .field("TimeText", &GamePlayBoard::TimeText)
        .field("CountDownText", &GamePlayBoard::CountDownText)
        .field("CRIT", &GamePlayBoard::CRIT)
        .field("Roll", &GamePlayBoard::Roll)
        .field("LessBlood", &GamePlayBoard::LessBlood)
        .field("HPHUD", &GamePlayBoard::HPHUD)
        .field("ExpHUD", &GamePlayBoard::ExpHUD)
        .field("Arrows", &GamePlayBoard::Arrows)
        .field("Avatar", &GamePlayBoard::Avatar);
}

// --- GameShowBoard ---

void GameShowBoard::on_create() { ins_ = this; }

// Shows the boss's name as a picture and as text. The sprite name comes from the row's ID, so ID 7
// asks for "Label_BossShowBoard_7". Without the image the method returns before the text, which
// then keeps its old content.
void GameShowBoard::UpdateInfo(const GameClient::HeroData& data) {
    const std::string name = "Label_BossShowBoard_" + std::to_string(data.ID);
    engine::ui::Image* image = BossName.get();
    if (!image) return;
    // The image is off while sprite and reassign data are exchanged, and comes back on when both
    // agree.
    image->object().set_active(false);
    image->set_sprite(AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Menu), name));
    if (auto* reassign = image->get_component<KorviPlugin::UI::ImageSpriteReassign>()) {
        // The reassign component keeps its own atlas and sprite name. Both must be updated before
        // ReAssign runs, or it would work with the previous boss's values.
        reassign->atlasPath = std::string(AtlasManager::Atlas_Menu);
        reassign->spriteName = name;
        reassign->ReAssign();
    }
    image->object().set_active(true);
    if (engine::ui::Text* text = BossNameText.get()) text->set_text(data.Name);
}

void GameShowBoard::describe(engine::TypeBuilder<GameShowBoard>& t) {
    t.field("BossName", &GameShowBoard::BossName).field("BossNameText", &GameShowBoard::BossNameText);
}

// --- GameTopBoard ---

void GameTopBoard::on_create() { ins_ = this; }

void GameTopBoard::on_enable() {
    // One frame later: the menu switch that enabled the board has then finished.
    call_later(0.0f, [this] {
        UpdateCoinNumber();
        UpdateDiamondNumber();
        engine::Object* back = Back.get();
        if (!back) return;
        const MainUIController* ui = MainUIController::Instance();
        // The main menu has nothing to go back to. If there is no screen controller the menu is
        // unknown, and the back button is shown.
        if (ui && ui->CurrentMenuType() == MenuType::Main) {
            back->set_active(false);
        } else {
            back->set_active(true);
            if (auto* button = back->get_component<GeneralButton>()) button->UpdateButtonType(MenuType::Back);
        }
    });
}

// ChangeCoinBoard calls this too after adding coins, because the label does not follow the balance
// by itself.
void GameTopBoard::UpdateCoinNumber() {
    if (const GameClient::PlayerInfo* player = Player(); player && Coin) Coin->set_text(std::to_string(player->Coin));
}

void GameTopBoard::UpdateDiamondNumber() {
    if (const GameClient::PlayerInfo* player = Player(); player && Diamond)
        Diamond->set_text(std::to_string(player->Diamond));
}

void GameTopBoard::describe(engine::TypeBuilder<GameTopBoard>& t) {
    t.field("Coin", &GameTopBoard::Coin).field("Diamond", &GameTopBoard::Diamond).field("Back", &GameTopBoard::Back);
}

// --- ChangeCoinBoard ---

void ChangeCoinBoard::on_create() {
    if (engine::Object* button = btn.get())
        if (auto* b = button->get_component<engine::ui::Button>()) click_ = b->on_click.subscribe([this] { Check(); });
}

// Accepts a plain non-negative decimal number that can be added to the balance without overflow.
// amount is written on success alone, so a refused text leaves the caller's value untouched.
bool ChangeCoinBoard::ParseAmount(std::string_view text, int balance, int& amount) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is refused
    // because end falls short of the text's end. Leading spaces, a plus sign and numbers too large
    // for int are reported as errors.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    if (value < 0) return false;
    // Compares against max - value because balance + value could itself overflow. With a balance
    // of 2147483600 and a value of 100 the limit is 2147483547, so the amount is refused. The sign
    // test has to come first: subtracting a negative value from max would overflow.
    if (balance > std::numeric_limits<int>::max() - value) return false;
    amount = value;
    return true;
}

// Adds the typed amount to the player's coins, and works only while DevKeys is set. The amount is
// checked against the current balance before anything changes, so a refusal leaves coins and
// screen as they were. On success the coins are added first, then the top board is refreshed and
// the menu goes back.
bool ChangeCoinBoard::Check() {
    if (!DevKeys) {
        engine::log::warning("[UI] The coin board needs the developer keys setting");
        return false;
    }
    GameClient::PlayerInfo* player = Player();
    if (!player || !Text) return false;
    int amount = 0;
    if (!ParseAmount(Text->text(), player->Coin, amount)) {
        engine::log::warning("[UI] Refused coin amount \"" + Text->text() + "\"");
        return false;
    }
    coinNumber = amount;
    player->GetCoin(coinNumber, false);
    if (GameTopBoard* top = GameTopBoard::Instance()) top->UpdateCoinNumber();
    if (MainUIController* ui = MainUIController::Instance()) ui->MenuBackButton();
    return true;
}

void ChangeCoinBoard::describe(engine::TypeBuilder<ChangeCoinBoard>& t) {
    t.field("btn", &ChangeCoinBoard::btn).field("Text", &ChangeCoinBoard::Text);
}

}  // namespace UI
