/*
 * Drives the shop's guide hints from what the player does there. on_create subscribes to the shop
 * board and the three detail boards and builds tables that map a step number to a call showing or
 * hiding one hint. The handlers look at the steps stored in PlayerInfo, or at whether a hint is on
 * screen, then switch hints through Set and move the steps on. Main weapons, their purchase,
 * sub-weapons, their equipping and skill weapons each have a step of their own, so these chains
 * advance independently. Hints that vanish by themselves are routines started through Later.
 */
#include "menus/shop/shop_tutorial.h"

#include "client/core/client.h"
#include "client/data/hero_info.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "menus/shop/shop_board_use_guide.h"
#include "menus/shop/shop_common.h"
#include "ui/roots/help_root_controller.h"

namespace UI {
namespace {

using GameClient::Client;

// Without a player the handlers share one blank PlayerInfo, so they need no null test; steps
// written to it belong to no player but last as long as the process.
GameClient::PlayerInfo& Player() {
    static GameClient::PlayerInfo none;
    GameClient::PlayerInfo* p = Client::Player();
    return p ? *p : none;
}

bool Showing(const engine::Object* hint) { return Guide::Showing(hint); }

ShopBoardUseGuide* GuideBoard() { return ShopBoardUseGuide::Ins(); }

// Follows two member pointers: `guide` picks one of the guide board's guides and `field` the hint
// object inside it. An empty link on the way gives null.
template <class G>
engine::Object* HintOf(engine::Handle<engine::Object> G::*field, engine::Handle<G> ShopBoardUseGuide::*guide) {
    ShopBoardUseGuide* board = GuideBoard();
    if (!board) return nullptr;
    G* g = (board->*guide).get();
    return g ? (g->*field).get() : nullptr;
}

}  // namespace

void ShopTutorial::describe(engine::TypeBuilder<ShopTutorial>& t) {
    t.field("WaitTime", &ShopTutorial::WaitTime)
        .field("ShopBoard", &ShopTutorial::ShopBoard)
        .field("WeaponDetailBoard", &ShopTutorial::WeaponDetailBoard)
        .field("SubWeaponDetailBoard", &ShopTutorial::SubWeaponDetailBoard)
        .field("SkillWeaponDetial", &ShopTutorial::SkillWeaponDetial);
}

void ShopTutorial::on_create() {
    engine::Handle<ShopTutorial> self(this);
    // Wraps a method so that an event raised after this component is gone does nothing. on_disable
    // does not remove the subscriptions, so handlers can also run while the component is disabled.
    auto bind = [self](auto method) {
        return [self, method](auto... args) {
            if (ShopTutorial* t = self.get()) (t->*method)(args...);
        };
    };
    // Boards are bound once, here; one whose handle is empty at this moment stays unheard.
    if (ShopEquipBoard* board = ShopBoard.get()) {
        board->AddCoinClick.add(bind(&ShopTutorial::OnAddCoinClick));
        board->AddDiamondClick.add(bind(&ShopTutorial::OnAddDiamondClick));
        board->OnShopTypeSelect.add(bind(&ShopTutorial::OnShopTypeSelected));
    }
    if (WeaponDetail* d = WeaponDetailBoard.get()) {
        d->OnWeaponSelected.add(bind(&ShopTutorial::OnWeaponItemSelected));
        d->OnBuyCallBack.add(bind(&ShopTutorial::OnWeaponBuyClick));
        d->OnEquipeCallBack.add(bind(&ShopTutorial::OnWeaponEquipClick));
        d->OnUpgradeClick.add(bind(&ShopTutorial::OnWeaponUpgradeClick));
    }
    if (SkillWeaponDetail* d = SkillWeaponDetial.get()) {
        d->OnBuyClick.add(bind(&ShopTutorial::OnSkillBuyClick));
        d->OnEquipeBtnClick.add(bind(&ShopTutorial::OnSkillEquipeClick));
        // The skill-weapon steps follow the board's selection, purchase (an
        // owned row reports itself bought when shown) and equip.
        d->OnSkillSelected.add(bind(&ShopTutorial::OnSkillItemSelected));
        d->OnSkillBuy.add(bind(&ShopTutorial::OnSkillItemBuy));
        d->OnSkillEquip.add(bind(&ShopTutorial::OnSkillItemEquip));
    }
    if (SubWeaponDetail* d = SubWeaponDetailBoard.get()) {
        d->OnEuqipeCallBack.add(bind(&ShopTutorial::OnSubWeapnonEquipeClick));
        d->OnSubWeaponSelected.add(bind(&ShopTutorial::OnSubWeaponItemSelected));
        d->OnBuyCallBack.add(bind(&ShopTutorial::OnSubWeapinBuyClick));
    }
    // Comes before the guide board is looked up. Without that board on_create ends early, the
    // tables stay empty and Set has nothing to show.
    if (HelpRootController* help = HelpRootController::Ins()) help->InitHelp(HelpType::ShopUseGuide);
    ShopBoardUseGuide* g = GuideBoard();
    if (!g) return;
    engine::Handle<ShopBoardUseGuide> guide(g);
    auto hint = [guide](void (ShopBoardUseGuide::*op)(bool)) -> Hint {
        return [guide, op](bool show) {
            if (ShopBoardUseGuide* b = guide.get()) (b->*op)(show);
        };
    };
    // The same numbers are stored in PlayerInfo as steps, so renumbering would break progress
    // already saved. Several keys share one hint: 1005, 2005 and 4003 all switch ShowAddCoin, and
    // 1004 and 4002 both switch ShowMainEquip, so hiding one hides the other's too.
    MainWeaponStepsDic = {{1001, hint(&ShopBoardUseGuide::ShowMainSelecWeaponType)},
                          {1002, hint(&ShopBoardUseGuide::showSlide)},
                          {1003, hint(&ShopBoardUseGuide::ShowMainUpgrage)},
                          {1004, hint(&ShopBoardUseGuide::ShowMainEquip)},
                          {1005, hint(&ShopBoardUseGuide::ShowAddCoin)}};
    SubWeaponStepsDic = {{2001, hint(&ShopBoardUseGuide::ShowSubSelectWeaponType)},
                         {2002, hint(&ShopBoardUseGuide::ShowSubweaponSlide)},
                         {2003, hint(&ShopBoardUseGuide::ShowSubBuyOrEquip)},
                         {2004, hint(&ShopBoardUseGuide::ShowSubNumber)},
                         {2005, hint(&ShopBoardUseGuide::ShowAddCoin)}};
    SkillWeaponStepsDic = {{3001, hint(&ShopBoardUseGuide::ShowSkillSelectWeaponType)},
                           {3002, hint(&ShopBoardUseGuide::ShowSkillBuy)},
                           {3003, hint(&ShopBoardUseGuide::ShowSkillEquip)}};
    MainWeaponBuyStepDic = {{4001, hint(&ShopBoardUseGuide::ShowMainBuy)},
                            {4002, hint(&ShopBoardUseGuide::ShowMainEquip)},
                            {4003, hint(&ShopBoardUseGuide::ShowAddCoin)}};
    SubWeaponEquipStep = {{5001, hint(&ShopBoardUseGuide::ShowSubEquip)}};
}

void ShopTutorial::on_disable() {
    // Takes the hints off the screen but leaves the stored steps alone, so the guide can pick up
    // where it stopped.
    if (ShopBoardUseGuide* g = GuideBoard()) g->DisableAll();
    if (BackgroundRoot* background = BackgroundRoot::instance()) background->CloseCamera();
}

// Switches the hint only; the stored step is the caller's business. An unknown id, or a table that
// was never filled, is ignored.
void ShopTutorial::Set(const std::map<int, Hint>& map, int id, bool show) {
    if (const auto it = map.find(id); it != map.end() && it->second) it->second(show);
}

void ShopTutorial::ClearAll() {
    if (ShopBoardUseGuide* g = GuideBoard()) g->ClearAll();
}

void ShopTutorial::Save() { Client::Save(false); }

void ShopTutorial::Later(engine::Routine routine) {
    // A routine asked for while the component is inactive is dropped, not queued.
    if (is_active_and_enabled()) start_routine(std::move(routine));
}

engine::Routine ShopTutorial::HideSlideLater() {
    // Real time, because the shop can also be open over a level whose play is held until the shop
    // is left.
    co_await engine::wait_real_seconds(kSlideSeconds);
    Set(MainWeaponStepsDic, 1002, false);
}

// The table is passed by pointer and used after the wait, so it has to be a member of this
// component, not a temporary.
engine::Routine ShopTutorial::HideLater(std::map<int, Hint>* map, int id) {
    co_await engine::wait_real_seconds(WaitTime);
    Set(*map, id, false);
}

void ShopTutorial::OnShopTypeSelected(WeaponType) {
    // Hides the hints of every tab and keeps the steps, so the next selection can bring back the
    // one still due.
    if (ShopBoardUseGuide* g = GuideBoard()) g->DisableAll();
}

// At step 0 this is a first look: the tab hint, the slide hint, and either upgrade (1003) or buy
// (4001), depending on whether the weapon is unlocked. After that, unlocked weapons follow
// MainWeaponStep and locked ones MainWeaponBuyStep.
void ShopTutorial::OnWeaponItemSelected(GameClient::WeaponData* data) {
    weaponData = data;
    ClearAll();
    if (!data || !data->MyWeaponInfo) return;
    GameClient::PlayerInfo& p = Player();
    const GameClient::WeaponInfo& info = *data->MyWeaponInfo;
    if (p.MainWeaponStep == 0) {
        Set(MainWeaponStepsDic, 1001, true);
        if (info.Unlocked) {
            Set(MainWeaponStepsDic, 1003, true);
            p.MainWeaponStep = 1003;
        } else {
            Set(MainWeaponBuyStepDic, 4001, true);
            p.MainWeaponBuyStep = 4001;
        }
        Save();
        // The slide hint is not a stored step; it simply goes away after kSlideSeconds.
        Set(MainWeaponStepsDic, 1002, true);
        Later(HideSlideLater());
    } else if (info.Unlocked) {
        if (p.MainWeaponStep == 1004) {
            // An equipped weapon needs no equip hint. The step stays 1004, so the hint appears
            // once an unlocked weapon that is not equipped is selected.
            if (!info.Equiped()) {
                Set(MainWeaponStepsDic, 1004, true);
                Save();
            }
        } else if (p.MainWeaponStep == 1003) {
            Set(MainWeaponStepsDic, 1003, true);
        }
    } else if (p.MainWeaponBuyStep == 0 || p.MainWeaponBuyStep == 4001) {
        // Repeats on each locked weapon until a purchase moves the buy step to 4002, which the
        // test above no longer accepts.
        Set(MainWeaponBuyStepDic, 4001, true);
        p.MainWeaponBuyStep = 4001;
        Save();
    }
}

engine::Routine ShopTutorial::CoinHint() {
    Set(MainWeaponStepsDic, 1005, true);
    // Sets the step back so that the upgrade hint returns at a later selection. After a failed
    // upgrade this replaces the 1004 that OnWeaponUpgradeClick has just stored, so that handler
    // must store its step before starting this routine.
    Player().MainWeaponStep = 1003;
    Save();
    co_await engine::wait_real_seconds(WaitTime);
    Set(MainWeaponStepsDic, 1005, false);
}

void ShopTutorial::OnWeaponBuyClick(bool ok) {
    // A purchase moves the guide only if the buy hint was on screen. The test has to come before
    // ClearAll, which takes the hints away; the other handlers that test a hint keep the same
    // order.
    if (!Showing(HintOf(&MainWeaponUseGuide::Buy, &ShopBoardUseGuide::MainWeapon))) return;
    ClearAll();
    if (ok) {
        Set(MainWeaponBuyStepDic, 4002, true);
        Player().MainWeaponBuyStep = 4002;
        Save();
    } else {
        Later(CoinHint());
    }
}

void ShopTutorial::OnWeaponUpgradeClick(bool ok, GameClient::WeaponData* data) {
    weaponData = data;
    if (!Showing(HintOf(&MainWeaponUseGuide::Upgrade, &ShopBoardUseGuide::MainWeapon))) return;
    ClearAll();
    GameClient::PlayerInfo& p = Player();
    p.MainWeaponStep = 1004;
    Save();
    if (!ok) {
        Later(CoinHint());
        return;
    }
    const bool equipped = data && data->MyWeaponInfo && data->MyWeaponInfo->Equiped();
    // With the weapon already equipped there is nothing to point at here, so the guide leads on to
    // the sub-weapons, provided that chain has not begun.
    if (equipped) {
        if (p.SubWeaponStep == 0) Set(SubWeaponStepsDic, 2001, true);
    } else {
        Set(MainWeaponStepsDic, 1004, true);
    }
}

void ShopTutorial::OnWeaponEquipClick() {
    if (!Showing(HintOf(&MainWeaponUseGuide::Equip, &ShopBoardUseGuide::MainWeapon))) return;
    ClearAll();
    GameClient::PlayerInfo& p = Player();
    // As a stored step 1005 ends the chain: selecting an unlocked weapon reacts only to 0, 1003
    // and 1004. The coin hint with the same key is not shown here.
    p.MainWeaponStep = 1005;
    Save();
    if (p.SubWeaponStep == 0) Set(SubWeaponStepsDic, 2001, true);
}

// Three cases: a first look (step 0) offers to buy, an owned sub-weapon may get the equip hint,
// and one not owned gets the buy hint again while the step is 2003.
void ShopTutorial::OnSubWeaponItemSelected(GameClient::SkillData* data) {
    subWeaponData = data;
    ClearAll();
    if (!data || !data->MySkillInfo) return;
    GameClient::PlayerInfo& p = Player();
    const GameClient::SkillInfo& info = *data->MySkillInfo;
    bool offerBuy = false;
    if (p.SubWeaponStep == 0) {
        Set(SubWeaponStepsDic, 2001, true);
        offerBuy = true;
        // A first look at the sub-weapons: then a pointer to slide their list.
        Later(ShowSubWeaponSlide());
    } else if (info.Number() > 0) {
        // The equip hint needs a free place among three: with two equipped it is shown for an
        // owned one that is not equipped, with three it is not.
        if ((p.SubWeaponEquipStep == 0 || p.SubWeaponEquipStep == 5001) && Shop::EquippedSubWeapons() < 3 &&
            !info.Equiped()) {
            Set(SubWeaponEquipStep, 5001, true);
            p.SubWeaponEquipStep = 5001;
            Save();
        }
    } else {
        offerBuy = p.SubWeaponStep == 2003;
    }
    // A full stock cannot be added to, so nothing is offered. At step 0 with 5 owned of at most 5,
    // the step stays 0 and the next selection counts as a first look again.
    if (offerBuy && info.Number() < data->MaxCount) {
        Set(SubWeaponStepsDic, 2003, true);
        p.SubWeaponStep = 2003;
        Save();
        // The number hint is only for a sub-weapon the player has none of, and it is not stored as
        // a step.
        if (info.Number() < 1) Set(SubWeaponStepsDic, 2004, true);
    }
}

void ShopTutorial::OnSubWeapinBuyClick(bool ok) {
    if (!Showing(HintOf(&SubWeaponUseGuide::BuyOrEquip, &ShopBoardUseGuide::Subweapon))) return;
    Set(SubWeaponStepsDic, 2001, false);
    Set(SubWeaponStepsDic, 2003, false);
    Set(SubWeaponStepsDic, 2004, false);
    const int n = Shop::EquippedSubWeapons();
    GameClient::PlayerInfo& p = Player();
    const GameClient::SkillInfo* info = subWeaponData ? subWeaponData->MySkillInfo.get() : nullptr;
    if (ok) {
        // 2006 has no hint in the table; it marks buying as learned, since selection looks only
        // for 0 and 2003. It is saved at once because both branches below can return early.
        p.SubWeaponStep = 2006;
        Save();
        // With three equipped, or this one equipped already, the equip hint would be pointless, so
        // the guide moves on to the skill weapons.
        if (n > 2 || (info && info->Equiped())) {
            if (p.SkillWeaponStep != 0 && p.SkillWeaponStep != 3001) return;
            Set(SkillWeaponStepsDic, 3001, true);
            p.SkillWeaponStep = 3002;
        } else {
            if (p.SubWeaponEquipStep != 0 && p.SubWeaponEquipStep != 5001) return;
            Set(SubWeaponEquipStep, 5001, true);
            p.SubWeaponEquipStep = 5001;
        }
    } else {
        // A purchase refused because the stock is full, say 3 of 3, has nothing to do with coins,
        // so the coin hint is left out.
        if (info && subWeaponData && info->Number() >= subWeaponData->MaxCount) return;
        Set(SubWeaponStepsDic, 2005, true);
        Later(HideLater(&SubWeaponStepsDic, 2005));
        // Keeps the buy hint due for the next selected sub-weapon of which none is owned.
        p.SubWeaponStep = 2003;
    }
    Save();
}

engine::Routine ShopTutorial::BackHint() {
    if (ShopBoardUseGuide* g = GuideBoard()) g->ShowBack(true);
    co_await engine::wait_real_seconds(WaitTime);
    // The guide board is looked up afresh, since it may have gone during the wait.
    if (ShopBoardUseGuide* g = GuideBoard()) g->ShowBack(false);
}

void ShopTutorial::OnSubWeapnonEquipeClick() {
    if (!Showing(HintOf(&SubWeaponUseGuide::Equip, &ShopBoardUseGuide::Subweapon))) return;
    ClearAll();
    Set(SubWeaponStepsDic, 2005, false);
    Set(SkillWeaponStepsDic, 3001, true);
    Later(BackHint());
    // 5002 ends this chain: the equip hint is offered only at 0 and 5001.
    Player().SubWeaponEquipStep = 5002;
    Save();
}

// Pressing the coin button answers the coin hint, so it is hidden on the two tabs that have one.
// The stored steps do not change.
void ShopTutorial::OnAddCoinClick(WeaponType tab) {
    if (tab == WeaponType::SecondaryWeapans) {
        if (Showing(HintOf(&SubWeaponUseGuide::Coin, &ShopBoardUseGuide::Subweapon))) {
            Set(SubWeaponStepsDic, 2005, false);
            Save();
        }
    } else if (tab == WeaponType::MainWeapon) {
        if (Showing(HintOf(&MainWeaponUseGuide::Coin, &ShopBoardUseGuide::MainWeapon))) {
            Set(MainWeaponStepsDic, 1005, false);
            Save();
        }
    }
}

void ShopTutorial::OnSkillItemSelected(GameClient::SkillData*) {
    // The step stays 0 here, so both hints come back with each selection until a purchase is
    // reported.
    if (Player().SkillWeaponStep != 0) return;
    Set(SkillWeaponStepsDic, 3001, true);
    Set(SkillWeaponStepsDic, 3002, true);
}

void ShopTutorial::OnSkillItemBuy(GameClient::SkillData*) {
    GameClient::PlayerInfo& p = Player();
    // An owned row reports itself bought whenever it is shown, so this can run many times: it
    // takes 0 straight to 3003, and at 3003 merely shows the equip hint again.
    if (p.SkillWeaponStep != 0 && p.SkillWeaponStep != 3003) return;
    Set(SkillWeaponStepsDic, 3001, false);
    Set(SkillWeaponStepsDic, 3002, false);
    Set(SkillWeaponStepsDic, 3003, true);
    p.SkillWeaponStep = 3003;
    Save();
}

void ShopTutorial::OnSkillItemEquip(GameClient::SkillData*) {
    GameClient::PlayerInfo& p = Player();
    if (p.SkillWeaponStep != 3003) return;
    Set(SkillWeaponStepsDic, 3003, false);
    // 3004 closes the chain, because selection reacts only to 0, purchase to 0 and 3003, and
    // equipping to 3003.
    p.SkillWeaponStep = 3004;
    Save();
}

engine::Routine ShopTutorial::ShowBuyOrUpgrade() {
    co_await engine::wait_real_seconds(WaitTime);
    Set(MainWeaponStepsDic, 1002, false);
}

engine::Routine ShopTutorial::ShowSubWeaponSlide() {
    // Waits once before showing the hint and once more before hiding it. The tab is checked
    // between the two, since the player may have switched during the first wait.
    co_await engine::wait_real_seconds(WaitTime);
    // The list it points at is another tab's by now.
    if (const ShopEquipBoard* board = ShopBoard.get(); board && board->SelectWeaponType != WeaponType::SecondaryWeapans)
        co_return;
    Set(SubWeaponStepsDic, 2002, true);
    co_await engine::wait_real_seconds(WaitTime);
    Set(SubWeaponStepsDic, 2002, false);
}

engine::Routine ShopTutorial::ShowWeaponBuy() {
    Set(MainWeaponBuyStepDic, 4003, true);
    Player().MainWeaponBuyStep = 4001;
    Save();
    co_await engine::wait_real_seconds(WaitTime);
    Set(MainWeaponBuyStepDic, 4003, false);
}

}  // namespace UI
