/*
 * Runs the shop screen: tabs of rows, a detail board for the selected row and a model preview of
 * it. Enabling the board, SetShopType and UpdateInfo each start the UpdateShopBoardInfo routine,
 * which a frame later refetches the tab's rows, rebuilds the list items and selects item 0 through
 * OnWeaponClick. That method fills the detail board, swaps the preview and redraws the items;
 * clicks on the list and left or right moves end there too. SelectWeaponType, SelectIndex and the
 * row lists are shared by all these steps, so the type must be set before anything reads the rows.
 */
#include "menus/shop/shop_equip_board.h"

#include <algorithm>

#include "battle/characters/character_utility.h"
#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/data/skill_data.h"
#include "client/data/weapon_data.h"
#include "client/game/mod_game.h"
#include "client/player/player_info.h"
#include "battle/combat/character_weapon.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "level/game/game_manager.h"
#include "level/motion/motion_components.h"
#include "menus/main/menu_scenery.h"
#include "menus/shop/shop_board_use_guide.h"
#include "menus/shop/shop_common.h"
#include "menus/showcase/display_models.h"
#include "menus/showcase/showcase_root.h"
#include "services/spree/mod_spree.h"
#include "ui/boards/result_boards.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/stack/scene_flow.h"

namespace UI {
namespace {

using GameClient::Client;

// Extra width of the list content beyond its items.
float Margin(WeaponType tab) { return tab == WeaponType::Hero || tab == WeaponType::MainWeapon ? 80.0f : 50.0f; }

}  // namespace

// One static cache serves every board and outlives them all. The key is the row's Prefab, and the
// values are handles, so a preview destroyed elsewhere reads as null instead of dangling.
std::map<std::string, engine::Handle<engine::Object>>& ShopEquipBoard::cacheGos() {
    static std::map<std::string, engine::Handle<engine::Object>> cache;
    return cache;
}

// Previews are kept across scene loads, so a load does not remove them; this destroys those still
// alive and then drops the entries.
void ShopEquipBoard::ClearCache() {
    for (auto& [name, cached] : cacheGos())
        if (engine::Object* o = cached.get()) o->destroy();
    cacheGos().clear();
}

void ShopEquipBoard::describe(engine::TypeBuilder<ShopEquipBoard>& t) {
    t.field("HeroDetail", &ShopEquipBoard::HeroDetail)
        .field("WeaponDetail", &ShopEquipBoard::WeaponDetail)
        .field("SubWeaponDetail", &ShopEquipBoard::SubWeaponDetail)
        .field("SkillWeaponDetail", &ShopEquipBoard::SkillWeaponDetail)
        .field("AddCoin", &ShopEquipBoard::AddCoin)
        .field("AddDiamon", &ShopEquipBoard::AddDiamon)
        .field("itemWidth", &ShopEquipBoard::itemWidth)
        .field("selectWeapon", &ShopEquipBoard::selectWeapon);
}

void ShopEquipBoard::on_create() {
    instance_ = this;
    // Looks the board up on each call, so the answer follows the current tab and is empty when
    // there is no board.
    MainWeaponShow::ShopTab = []() -> std::optional<WeaponType> {
        if (const ShopEquipBoard* board = instance()) return board->SelectWeaponType;
        return std::nullopt;
    };
    // The back key leaves the shop as its Back button does (inside a level:
    // black screen, re-equip, resume), not by a plain pop.
    MenuBackBtn::SetMenuBack(MenuType::Shop, [] {
        // This handler is not removed when the board is destroyed, which is why it looks the board
        // up and falls back to the plain menu return.
        if (ShopEquipBoard* board = instance())
            board->Back();
        else if (MainUIController* ui = MainUIController::Instance())
            ui->MenuBackButton();
    });
    if (SelectWeapon* list = selectWeapon.get())
        if (engine::ui::ScrollRect* scroll = list->ScrollRect.get())
            if (engine::Transform* content = scroll->content.get()) {
                panel = dynamic_cast<engine::ui::RectTransform*>(content);
                // The height is read once here and written back at each rebuild, so resizing the
                // content changes its width alone.
                if (engine::ui::RectTransform* p = panel.get()) Height = p->rect().height;
            }
    // Fetching all four tabs up front gives each one rows before its first rebuild; hiding the
    // board relies on this when it selects a main weapon.
    for (WeaponType tab :
         {WeaponType::Hero, WeaponType::MainWeapon, WeaponType::SecondaryWeapans, WeaponType::Implement})
        FetchRows(tab);
    if (SelectWeapon* list = selectWeapon.get())
        list->OnListItemClick = [self = engine::Handle<ShopEquipBoard>(this)](int index) {
            if (ShopEquipBoard* board = self.get()) board->OnWeaponClick(index);
        };
    if (engine::ui::Button* b = AddCoin.get())
        b->on_click.add([self = engine::Handle<ShopEquipBoard>(this)] {
            if (ShopEquipBoard* board = self.get()) board->OnAddCoin();
        });
    if (engine::ui::Button* b = AddDiamon.get())
        b->on_click.add([self = engine::Handle<ShopEquipBoard>(this)] {
            if (ShopEquipBoard* board = self.get()) board->OnAddDiamon();
        });
}

void ShopEquipBoard::on_destroy() {
    // A newer board may have registered itself already, and its registration must survive the end
    // of this one.
    if (instance_.get() == this) {
        instance_ = nullptr;
        MainWeaponShow::ShopTab = nullptr;
    }
}

// When the client module is missing, the tab keeps the rows it had before.
void ShopEquipBoard::FetchRows(WeaponType tab) {
    switch (tab) {
        case WeaponType::Hero:
            if (const GameClient::ModHero* m = Client::Hero()) Hero = m->GetHeroExceptMonster();
            break;
        case WeaponType::MainWeapon:
            if (const GameClient::ModWeapon* m = Client::Weapon()) MainWeapon = m->GetHeroWeapons();
            break;
        case WeaponType::SecondaryWeapans:
            if (const GameClient::ModSkill* m = Client::Skill()) Subweapon = m->GetHeroSubWeaponSkills();
            break;
        case WeaponType::Implement:
            if (const GameClient::ModSkill* m = Client::Skill()) Magicweapon = m->GetMagicPropSkills();
            break;
    }
}

// Counts the fetched rows of the current tab, not the list items, which lag behind by a frame
// after a tab change.
int ShopEquipBoard::ItemCount() const {
    switch (SelectWeaponType) {
        case WeaponType::Hero: return static_cast<int>(Hero.size());
        case WeaponType::MainWeapon: return static_cast<int>(MainWeapon.size());
        case WeaponType::SecondaryWeapans: return static_cast<int>(Subweapon.size());
        case WeaponType::Implement: return static_cast<int>(Magicweapon.size());
    }
    return 0;
}

void ShopEquipBoard::on_enable() {
    if (GameClient::ModSpree* spree = Client::Spree()) spree->OnArriveShowPoint(GameClient::ShowPoint::ArmSupply);
    SelectWeaponType = WeaponType::MainWeapon;
    // A flag left set from an earlier visit would make Back ignore its first press.
    backPending_ = false;
    rebuild_ = start_routine(UpdateShopBoardInfo());
}

void ShopEquipBoard::on_disable() {
    // Torn down with the interface (a quit, a language switch): the rows and services may be gone.
    if (object().is_destroying() || !GameClient::Client::Inited) return;
    // Set directly and not through SetShopType, which would play the click sound and start a
    // rebuild. It must come before OnWeaponClick, which picks the rows by this type.
    SelectWeaponType = WeaponType::MainWeapon;
    OnWeaponClick(0);
    // Selecting item 0 shows its preview again: the hidden shop's camera stops.
    if (BackgroundRoot* background = BackgroundRoot::instance()) background->CloseCamera();
    if (ShopBoardUseGuide* guide = ShopBoardUseGuide::Ins()) guide->DisableAll();
    // Back from the shop opened over a survival result: the board shows again
    // without counting the run up a second time.
    if (UI::SurviveAccountBoard* account = UI::SurviveAccountBoard::Ins()) account->IsAccount = false;
}

void ShopEquipBoard::SetShopType(WeaponType type) {
    Shop::Play(AudioName::Audio_CommonButton);
    // The sound has already played, so pressing the current tab clicks but does not rebuild the
    // list.
    if (type == SelectWeaponType) return;
    SelectWeaponType = type;
    // A rebuild still waiting for its frame is stopped first; otherwise both would run and the
    // list would be built twice.
    stop_routine(rebuild_);
    rebuild_ = start_routine(UpdateShopBoardInfo());
}

// Starts the rebuild afresh, which also moves the selection back to item 0.
void ShopEquipBoard::UpdateInfo() {
    stop_routine(rebuild_);
    rebuild_ = start_routine(UpdateShopBoardInfo());
}

engine::Routine ShopEquipBoard::UpdateShopBoardInfo() {
    // Everything below runs on the next frame, so callers still see the old items when the call
    // returns.
    co_await engine::next_frame();
    SelectWeapon* list = selectWeapon.get();
    if (list) list->RemoveAll();
    HeroListItem.clear();
    WeaponListItem.clear();
    SkillListItem.clear();
    SubweaponListItem.clear();
    const WeaponType tab = SelectWeaponType;
    FetchRows(tab);
    const int n = ItemCount();
    // The content is as wide as its items plus the tab's margin. With an itemWidth of 100, five
    // main weapons give 5 * 100 + 80 = 580, and five sub-weapons give 550.
    if (engine::ui::RectTransform* p = panel.get()) p->set_size_delta({itemWidth * float(n) + Margin(tab), Height});
    // Without a list no items are made, yet the selection below still fills the detail board and
    // the preview.
    for (int i = 0; i < n && list; ++i) {
        ShopRow row{tab};
        switch (tab) {
            case WeaponType::Hero: row.hero = Hero[i]; break;
            case WeaponType::MainWeapon: row.weapon = MainWeapon[i]; break;
            case WeaponType::SecondaryWeapans: row.skill = Subweapon[i]; break;
            case WeaponType::Implement: row.skill = Magicweapon[i]; break;
        }
        // The index passed here is the row's position in the tab.
        BaseListItem* item = list->AddListItem(row, i);
        switch (tab) {
            // An item of another type is stored as a null handle, which Items() skips.
            case WeaponType::Hero: HeroListItem.emplace_back(dynamic_cast<SelectHeroListItem*>(item)); break;
            case WeaponType::MainWeapon: WeaponListItem.emplace_back(dynamic_cast<SelectWeaponListItem*>(item)); break;
            case WeaponType::SecondaryWeapans:
                SubweaponListItem.emplace_back(dynamic_cast<SelectSkillWeaponListItem*>(item));
                break;
            case WeaponType::Implement:
                SkillListItem.emplace_back(dynamic_cast<SelectSkillWeaponListItem*>(item));
                break;
        }
    }
    SelectIndex = 0;
    OnWeaponClick(0);
}

// A rebuild clears all four lists and fills the current tab's, so this normally yields the items
// of one tab in row order. Items destroyed since then are left out.
std::vector<ShopListItem*> ShopEquipBoard::Items() const {
    std::vector<ShopListItem*> items;
    auto add = [&items](const auto& list) {
        for (const auto& h : list)
            if (ShopListItem* item = h.get()) items.push_back(item);
    };
    add(HeroListItem);
    add(WeaponListItem);
    add(SkillListItem);
    add(SubweaponListItem);
    return items;
}

void ShopEquipBoard::UpdateItemInfo() {
    for (ShopListItem* item : Items()) item->Draw(SelectWeaponType, SelectIndex);
}

// Returns the cached model for the row's prefab or builds and caches a new one. The index must be
// valid for the current tab, which OnWeaponClick ensures by clamping; null means that no model
// could be made.
engine::Object* ShopEquipBoard::PreviewOf(int index) {
    std::string prefab;
    switch (SelectWeaponType) {
        // The key is Prefab on every tab, even where the model is built from DisplayModel, so rows
        // with the same Prefab share one preview.
        case WeaponType::MainWeapon: prefab = MainWeapon[index]->Prefab; break;
        case WeaponType::SecondaryWeapans: prefab = Subweapon[index]->Prefab; break;
        case WeaponType::Implement: prefab = Magicweapon[index]->Prefab; break;
        case WeaponType::Hero: prefab = Hero[index]->Prefab; break;
    }
    auto& cache = cacheGos();
    if (const auto it = cache.find(prefab); it != cache.end())
        if (engine::Object* cached = it->second.get(); cached && !cached->is_destroying()) return cached;
    engine::Object* made = nullptr;
    switch (SelectWeaponType) {
        case WeaponType::MainWeapon:
            made = Game::CharacterUtility::GetMainWeapon(world(), MainWeapon[index]->Prefab);
            if (made) DisplayModels::TurnFirstRenderer(*made);
            break;
        case WeaponType::SecondaryWeapans:
            made = Game::CharacterUtility::GetDisplaySubWeapon(world(), Subweapon[index]->DisplayModel);
            if (made) DisplayModels::Turn(*made);
            break;
        case WeaponType::Implement:
            made = Game::CharacterUtility::GetDisplayMagicWeapon(world(), Magicweapon[index]->DisplayModel);
            if (made) DisplayModels::TurnFirstRenderer(*made);
            break;
        case WeaponType::Hero: made = Game::CharacterUtility::GetHeroNPC(world(), *Hero[index]); break;
    }
    if (!made) return nullptr;
    // The preview lives with the showcase rig, across scene loads.
    made->keep_across_loads();
    // Assigning also replaces an entry whose object has died. A failed build never gets this far,
    // so the next selection tries again.
    cache[prefab] = made;
    return made;
}

// Selects one row of the current tab. The order matters: the index is settled first, then the
// detail board is filled, the old previews are hidden, and the new model is fetched, armed and
// shown.
void ShopEquipBoard::OnWeaponClick(int index) {
    OnShopTypeSelect(SelectWeaponType);
    const int n = ItemCount();
    // A list that shrank below the selection selects its last item; an empty one selects nothing.
    if (n == 0) {
        SelectIndex = 0;
        weapon = nullptr;
        return;
    }
    // With five rows, 7 becomes 4 and -1 becomes 0. The empty case has to return earlier, since
    // std::clamp needs an upper bound that is not below the lower one.
    index = std::clamp(index, 0, n - 1);
    SelectIndex = index;
    auto show = [](engine::Component* board, bool shown) {
        // Acts only on a change, so selecting another row of the same tab does not touch the
        // board's active state.
        if (board && board->object().active_self() != shown) board->object().set_active(shown);
    };
    show(WeaponDetail.get(), SelectWeaponType == WeaponType::MainWeapon);
    show(SubWeaponDetail.get(), SelectWeaponType == WeaponType::SecondaryWeapans);
    show(SkillWeaponDetail.get(), SelectWeaponType == WeaponType::Implement);
    show(HeroDetail.get(), SelectWeaponType == WeaponType::Hero);
    switch (SelectWeaponType) {
        case WeaponType::MainWeapon:
            if (UI::WeaponDetail* d = WeaponDetail.get()) d->UpdateInfo(*MainWeapon[index]);
            break;
        case WeaponType::SecondaryWeapans:
            if (UI::SubWeaponDetail* d = SubWeaponDetail.get()) d->UpdateInfo(*Subweapon[index]);
            break;
        case WeaponType::Implement:
            if (UI::SkillWeaponDetail* d = SkillWeaponDetail.get()) d->UpdateInfo(*Magicweapon[index]);
            break;
        case WeaponType::Hero:
            if (UI::HeroDetail* d = HeroDetail.get()) d->UpdateInfo(*Hero[index]);
            break;
    }
    // The cache spans all tabs, so this also hides the model left by the previous tab. It has to
    // run before the new model is shown, or it would switch that one off again.
    for (auto& [name, cached] : cacheGos())
        if (engine::Object* o = cached.get()) o->set_active(false);
    engine::Object* model = PreviewOf(index);
    weapon = model;
    // The preview hero holds the player's current weapon.
    if (model && SelectWeaponType == WeaponType::Hero) ArmDisplayHero(*model);
    UpdateItemInfo();
    ShowcaseRoot* root = ShowcaseRoot::instance();
    MainWeaponShow* preview = root ? root->mainWeaponShow.get() : nullptr;
    if (model && preview) preview->Show(*model);
    // The sub-weapon's own display pose is applied after Show, so it has the last word on the
    // model's local position and rotation.
    if (model && SelectWeaponType == WeaponType::SecondaryWeapans)
        if (auto* config = model->get_component<DisplayConfig>()) {
            model->transform().set_local_position(config->DisplayPos);
            model->transform().set_local_euler_angles(config->DisplayRot);
        }
}

void ShopEquipBoard::OnAddCoin() {
    AddCoinClick(SelectWeaponType);
    Shop::Play(AudioName::Audio_CommonButton);
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(MenuType::PayCoin);
}

void ShopEquipBoard::OnAddDiamon() {
    AddDiamondClick(SelectWeaponType);
    Shop::Play(AudioName::Audio_CommonButton);
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(MenuType::PayDemoind);
}

// Outside a level, or with a pay menu on top, this is an ordinary menu return. Inside a level the
// screen goes black first, the hero is re-equipped at once, and play resumes in the delayed call.
void ShopEquipBoard::Back() {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) return;
    const MenuType current = ui->CurrentMenuType();
    if (!Games::GameManager::Ins() || current == MenuType::PayCoin || current == MenuType::PayDemoind) {
        ui->MenuBackButton();
        return;
    }
    // A second press while the delayed return runs would pop the HUD too.
    if (backPending_) return;
    backPending_ = true;
    ui->ShowBlackScreen(1);
    BackDelay(0.5f);
    const GameClient::ModGame* game = Client::Game();
    Games::GameManager* manager = Games::GameManager::Ins();
    // Only the Level and Survival modes re-equip the hero; in other modes the delayed return still
    // runs.
    if (game && manager && (game->Mode == GameClient::GameMode::Level || game->Mode == GameClient::GameMode::Survival))
        if (auto* mode = manager->GetGameMode<Games::GameLevelMode>()) mode->UpdateHeroEuqipment();
}

void ShopEquipBoard::BackDelay(float delay) {
    // A delayed call, not a routine: it survives the board being hidden
    // meanwhile (a back key), so play always resumes.
    call_later(delay, [self = engine::Handle<ShopEquipBoard>(this)] {
        // Cleared before the menu is popped, so Back works again even when the shop is no longer
        // the current menu. The game resumes whether or not the board still exists.
        if (ShopEquipBoard* board = self.get()) board->backPending_ = false;
        if (Games::GameManager* manager = Games::GameManager::Ins()) manager->ResumeGame();
        // Only the shop is left: a back key pressed meanwhile may have left it already.
        if (MainUIController* ui = MainUIController::Instance(); ui && ui->CurrentMenuType() == MenuType::Shop)
            ui->MenuBackButton();
    });
}

bool ShopEquipBoard::handles(engine::ui::EventKind kind) const {
    return kind == engine::ui::EventKind::Move || kind == engine::ui::EventKind::Submit ||
           kind == engine::ui::EventKind::Cancel;
}

void ShopEquipBoard::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) {
    switch (kind) {
        case engine::ui::EventKind::Move: OnMove(data.move_direction); break;
        case engine::ui::EventKind::Submit: OnSubmit(); break;
        case engine::ui::EventKind::Cancel: OnCancel(); break;
        default: break;
    }
}

void ShopEquipBoard::on_update() {
    engine::ui::UISystem& ui = engine::ui::UISystem::of(world());
    const engine::ui::NodeId self = ui.node(object());
    // Takes the selection back whenever something else holds it, a pressed button for example,
    // because move, submit and cancel events go to the selected object.
    if (ui.events().selected() != self) ui.events().set_selected(self);
    const engine::Input* in = world().find_service<engine::Input>();
    // The gamepad shortcut equips on the main-weapon and sub-weapon tabs; on the other two the
    // press is ignored here.
    if (!in || !in->any_gamepad_button_down(0)) return;
    if (SelectWeaponType == WeaponType::MainWeapon) {
        if (UI::WeaponDetail* d = WeaponDetail.get()) d->OnEquipe();
    } else if (SelectWeaponType == WeaponType::SecondaryWeapans) {
        if (UI::SubWeaponDetail* d = SubWeaponDetail.get()) d->OnEquipe();
    }
}

void ShopEquipBoard::OnSubmit() {
    // Submit means something different per tab: it buys a sub-weapon or skill weapon but upgrades
    // a main weapon.
    switch (SelectWeaponType) {
        case WeaponType::SecondaryWeapans:
            if (UI::SubWeaponDetail* d = SubWeaponDetail.get()) d->OnBuy();
            break;
        case WeaponType::MainWeapon:
            if (UI::WeaponDetail* d = WeaponDetail.get()) d->OnUpgrade();
            break;
        case WeaponType::Implement:
        case WeaponType::Hero:
            // The hero tab (reached by touch) takes submit as the skill-weapon board's buy.
            if (UI::SkillWeaponDetail* d = SkillWeaponDetail.get()) d->OnBuy();
            break;
    }
}

// Down and up change the tab, left and right change the row.
void ShopEquipBoard::OnMove(engine::ui::MoveDirection direction) {
    const int tab = static_cast<int>(SelectWeaponType);
    if (direction == engine::ui::MoveDirection::Down) {
        // Cycles through the type values 0, 1 and 2, so going down from 2 returns to 0, and going
        // up from 0 leads to 2.
        SetShopType(static_cast<WeaponType>((tab + 1) % 3));
        return;
    }
    if (direction == engine::ui::MoveDirection::Up) {
        SetShopType(static_cast<WeaponType>(tab == 0 ? 2 : tab - 1));
        return;
    }
    // The hero tab ignores left and right, so its rows are chosen by clicking.
    if (SelectWeaponType == WeaponType::Hero) return;
    const int n = ItemCount();
    if (n == 0) return;
    int next = SelectIndex;
    // The row selection wraps at both ends: with five rows, left from 0 goes to 4 and right from 4
    // goes to 0.
    if (direction == engine::ui::MoveDirection::Left) next = SelectIndex <= 0 ? n - 1 : SelectIndex - 1;
    else if (direction == engine::ui::MoveDirection::Right) next = SelectIndex >= n - 1 ? 0 : SelectIndex + 1;
    else return;
    OnWeaponClick(next);
    // The scroll position is the row's share of the list: row 2 of 5 gives 0.4. The casts matter,
    // since integer division would give 0 for every row.
    if (SelectWeapon* list = selectWeapon.get()) list->SetHorizontalValue(float(next) / float(n));
}

}  // namespace UI
