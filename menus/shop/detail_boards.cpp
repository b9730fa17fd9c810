/*
 * Fills and drives the shop's detail panels for main weapons, sub weapons, skills and heroes. In
 * each, UpdateInfo with data stores the selection and draws its fixed parts, then the UpdateInfo
 * without arguments draws what changes with ownership; a completed purchase or equip is followed
 * by a redraw. Purchases report through callbacks that write to locals of the press handler, so
 * they must answer before the call returns. Video rewards arrive later, through handles or a flag
 * read in on_update. Optional hooks and other boards are told of selections, purchases and equips
 * along the way.
 */
#include "menus/shop/detail_boards.h"

#include <string>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/item_data.h"
#include "client/data/mod_hero.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localized_util.h"
#include "level/game/game_manager.h"
#include "menus/shop/shop_common.h"
#include "menus/shop/shop_dialogs.h"
#include "menus/shop/shop_equip_board.h"
#include "services/ads/mod_ads.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/config/analytics_mgr.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {

using GameClient::Client;
using namespace Shop;

namespace {

// Takes null so that callers can pass a handle's get() unchecked. It switches the component's
// whole object, children included, not just the component.
void SetShown(engine::Component* c, bool shown) {
    if (c) c->object().set_active(shown);
}

void SetShown(engine::Object* o, bool shown) {
    if (o) o->set_active(shown);
}

// The text of the button's label (its first text below it).
void SetLabel(engine::ui::Button* button, std::string_view key) {
    if (!button) return;
    if (auto* text = button->get_component_in_children<engine::ui::Text>(true)) text->set_text(LocalizedUtil::t(key));
}

void SetInteractable(engine::ui::Button* button, bool on) {
    if (button) button->set_interactable(on);
}

// Lets one helper serve all boards: the handle is kept as a plain Component and act casts it back.
// The cast in act must therefore name the class of the board passed here, as each on_create does
// with *this.
void Connect(engine::Handle<engine::ui::Button>& button, engine::Component& board, void (*act)(engine::Component&)) {
    engine::ui::Button* b = button.get();
    if (!b) return;
    b->on_click.add([self = engine::Handle<engine::Component>(&board), act] {
        if (engine::Component* c = self.get()) act(*c);
    });
}

void DestroyIf(engine::Handle<engine::Object>& o) {
    if (engine::Object* obj = o.get()) obj->destroy();
    // The handle is emptied too, so calling this again, or with nothing spawned yet, does nothing.
    o = nullptr;
}

void ShowPayMoneyPanel() {
    // Show is skipped when the Pay menu is already in front, but the money panel hook below still
    // runs.
    if (MainUIController* ui = MainUIController::Instance(); ui && ui->CurrentMenuType() != MenuType::Pay)
        ui->Show(MenuType::Pay);
    if (ShopDialogs::ShowPayMoneyPanel) ShopDialogs::ShowPayMoneyPanel();
}

void UpdateShopItems() {
    if (ShopEquipBoard* board = ShopEquipBoard::instance()) board->UpdateItemInfo();
}

engine::Object* SpawnEffect(engine::World& world, const engine::Template& source, engine::Component& board) {
    engine::InstantiateOptions options;
    // The effect becomes a sibling of the board, not a child. Hiding the board therefore does not
    // hide it, and each board that spawns one destroys it in on_disable.
    options.parent = board.transform().parent();
    engine::Object& made = world.instantiate(source, options);
    made.transform().set_local_scale({1, 1, 1});
    return &made;
}

}  // namespace

// --- common ---

void DetailBoard::on_create() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) {
        // Remembers where the board was laid out, so that on_disable can put it back after it has
        // been moved. Without a RectTransform both steps do nothing.
        const engine::Vector2 p = rect->anchored_position();
        position = {p.x, p.y, 0};
    }
}

void DetailBoard::RestorePosition() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform()))
        rect->set_anchored_position({position.x, position.y});
}

void DetailBoard::on_disable() { RestorePosition(); }

// --- WeaponDetail ---

void WeaponDetail::describe(engine::TypeBuilder<WeaponDetail>& t) {
    t.field("Equipe", &WeaponDetail::Equipe)
        .field("Fire", &WeaponDetail::Fire)
        .field("FiveStar", &WeaponDetail::FiveStar)
        .field("imgCurrency", &WeaponDetail::imgCurrency)
        .field("sprDollar", &WeaponDetail::sprDollar)
        .field("sprDiamond", &WeaponDetail::sprDiamond)
        .field("Price", &WeaponDetail::Price)
        .field("Stars", &WeaponDetail::Stars)
        .field("Upgrade", &WeaponDetail::Upgrade)
        .field("Weapon", &WeaponDetail::Weapon)
        .field("level", &WeaponDetail::level)
        .field("name", &WeaponDetail::name)
        .field("range", &WeaponDetail::range)
        .field("rate", &WeaponDetail::rate)
        .field("speed", &WeaponDetail::speed)
        .field("Fragment", &WeaponDetail::Fragment)
        .field("FragmentAmount", &WeaponDetail::FragmentAmount)
        .field("FragmentPrice", &WeaponDetail::FragmentPrice);
}

void WeaponDetail::on_create() {
    DetailBoard::on_create();
    // Loaded once per board. If the load yields nothing, upgrades still work and OnUpgradeOutcome
    // just skips the effect.
    EffectPrefab = world().resources().load<engine::Template>("wuqishengji");
    Connect(Upgrade, *this, [](engine::Component& c) { static_cast<WeaponDetail&>(c).OnUpgrade(); });
    Connect(Equipe, *this, [](engine::Component& c) { static_cast<WeaponDetail&>(c).OnEquipe(); });
}

void WeaponDetail::on_destroy() {
    if (engine::ui::Button* b = Upgrade.get()) b->on_click.clear();
}

// Replaces DetailBoard's on_disable and so has to restore the position itself. Each successful
// upgrade adds an entry to Effects, so several may need destroying.
void WeaponDetail::on_disable() {
    for (auto& e : Effects) DestroyIf(e);
    Effects.clear();
    RestorePosition();
    DestroyIf(Effect);
}

void WeaponDetail::UpdateInfo(GameClient::WeaponData& data) {
    // Called before Data changes, so a listener that looks at the board still finds the previous
    // selection.
    OnWeaponSelected(&data);
    Data = &data;
    info = data.MyWeaponInfo;
    SetSprite(Weapon.get(), "Atlas_Game", "Icon_ShopBoard_MainWeapon_" + std::to_string(data.ID));
    stars = data.Stars;
    // All stars go dark first, so none stay lit from the weapon shown before. Then 3 stars light
    // Stars[0] to Stars[2], while 5 light only FiveStar; the loop also stops at the end of the
    // list if fewer star objects are set.
    for (auto& star : Stars) SetShown(star.get(), false);
    SetShown(FiveStar.get(), false);
    if (stars > 4) {
        SetShown(FiveStar.get(), true);
    } else {
        for (int i = 0; i < stars && i < static_cast<int>(Stars.size()); ++i) SetShown(Stars[i].get(), true);
    }
    DestroyIf(Effect);
    SetSprite(Fragment.get(), "Atlas_Menu", "Icon_MainWeapon_Fragment" + std::to_string(stars));
    UpdateInfo();
}

void WeaponDetail::UpdateInfo() {
    if (!Data) return;
    SetText(name.get(), Data->Name);
    const GameClient::PlayerInfo* player = Client::Player();
    // Stars count from 1 and the list from 0, so stars 3 reads entry 2. With stars 0, or with only
    // two entries in the list, the count stays 0.
    std::int32_t fragments = 0;
    // The stack at the star's position in the player's order; none there reads 0.
    if (player && player->Fragments && stars >= 1 && static_cast<std::size_t>(stars) <= player->Fragments->size())
        fragments = player->Fragments->at(static_cast<std::size_t>(stars) - 1).second.Number;
    SetText(FragmentAmount.get(), std::to_string(fragments));
    engine::ui::Image* currency = imgCurrency.get();
    // An owned weapon shows the current values from info and its upgrade price. A weapon that is
    // locked or has no info shows the starting values from Data and its purchase price, and the
    // same Upgrade button is relabelled for buying.
    if (info && info->Unlocked) {
        SetShown(Equipe.get(), true);
        const bool equipped = info->Equiped();
        // The equipped main weapon cannot be taken off here, only replaced by equipping another,
        // so its button is disabled.
        SetInteractable(Equipe.get(), !equipped);
        SetLabel(Equipe.get(), equipped ? "UI_WEAPONDETAIL_UPDATEINFO" : "UI_SKILLWEAPONDETAIL_UPDATEINFO_1");
        SetInteractable(Upgrade.get(), true);
        SetLabel(Upgrade.get(), "UI_WEAPONDETAIL_UPDATEINFO_1");
        SetText(level.get(), "LV:" + std::to_string(info->Level));
        SetText(Fire.get(), std::to_string(info->Damge));
        SetText(speed.get(), Number(info->FireRate) + "/s");
        SetText(rate.get(), Number(info->CritRate) + "%");
        SetText(range.get(), Number(info->ShootRange) + "m");
        SetText(Price.get(), std::to_string(info->UpgradePrice));
        if (currency) currency->set_sprite_path(sprDollar);
        SetText(FragmentPrice.get(), std::to_string(info->UpgraderFragment));
    } else {
        SetText(level.get(), "LV:0");
        SetText(Fire.get(), std::to_string(Data->Damage_a));
        SetText(speed.get(), Number(Data->FireRate_a) + "/s");
        SetText(rate.get(), Number(Data->CritRate_a) + "%");
        SetText(range.get(), Number(Data->ShootRange_a) + "m");
        SetInteractable(Upgrade.get(), true);
        SetLabel(Upgrade.get(), "UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1");
        SetShown(Equipe.get(), false);
        const GameClient::ItemData* item = Data->ItemData;
        SetText(Price.get(), std::to_string(item ? item->price : 0));
        // Without item data the price reads 0 and the diamond icon is used.
        if (currency) currency->set_sprite_path(item && item->PricedInCoins() ? sprDollar : sprDiamond);
    }
}

void WeaponDetail::OnUpgrade() {
    if (!Data || !info) return;
    GameClient::PlayerInfo* player = Client::Player();
    // One button serves both purposes: a locked weapon is bought, an owned one is upgraded until
    // kMaxLevel.
    if (!info->Unlocked) {
        const GameClient::ItemData* item = Data->ItemData;
        bool outcome = false;
        // The result is read on the next line, so BuyWeapon has to call back before it returns;
        // outcome does not live beyond this press. The other purchase and upgrade calls in these
        // boards depend on the same rule.
        info->BuyWeapon([&outcome](bool ok) { outcome = ok; });
        if (outcome) {
            Play(AudioName::Audio_Buy);
            Notice("UI_SKILLWEAPONDETAIL_ONBUY");
            GameClient::AnalyticsMgr::ItemPurchase(Data->Name, 1, item ? item->price : 0);
        } else {
            Play(AudioName::Audio_Error);
            // The failure notice follows the currency: the first key for an item priced in coins,
            // the second for any other price or a missing item.
            Notice(item && item->PricedInCoins() ? "UI_HERODETAIL_ONBUY_1" : "UI_HERODETAIL_ONBUY_2");
        }
        OnBuyCallBack(outcome);
    } else if (info->Level < kMaxLevel) {
        // Coins equal to the price are enough. Only a player who is short of coins is led on to
        // the free upgrade by video.
        if (player && player->Coin >= info->UpgradePrice) {
            bool outcome = false;
            info->Upgrade([&outcome](bool ok) { outcome = ok; }, true);
            OnUpgradeOutcome(outcome, false);
        } else {
            const GameClient::ModAds* ads = Client::Ads();
            if (!ads || !ads->IsVideoAdsReady()) return;
            GameClient::TomorrowRefresh* daily = GameClient::TomorrowRefresh::Ins();
            // Each free upgrade uses one of the daily count. With UpWeaponNums at 1 the video
            // dialog opens; at 0 the player is sent to the pay panel instead.
            if (!daily || daily->UpWeaponNums < 1) {
                ShowPayMoneyPanel();
                Notice("UI_HERODETAIL_ONBUY_1");
                return;
            }
            if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::FreeUpWeapon);
            // Set after Show, the order that VideoRewardDialog expects of its opener: a closing
            // dialog drops its action, so the action belongs to the opening just made.
            if (ShopDialogs::SetFreeUpWeaponAction)
                ShopDialogs::SetFreeUpWeaponAction([self = engine::Handle<WeaponDetail>(this)] {
                    // Upgrades the weapon the board holds when the action runs, which is not
                    // stored in the action itself.
                    if (WeaponDetail* board = self.get()) board->FreeUpgrade();
                });
        }
    } else {
        Notice("UI_WEAPONDETAIL_ONUPGRADE");
    }
    UpdateTopBoard();
    UpdateInfo();
}

void WeaponDetail::FreeUpgrade() {
    if (!info) return;
    bool outcome = false;
    // Passes false where the coin upgrade passes true; everything after the call is shared through
    // OnUpgradeOutcome.
    info->Upgrade([&outcome](bool ok) { outcome = ok; }, false);
    OnUpgradeOutcome(outcome, true);
    UpdateInfo();
    UpdateTopBoard();
    UpdateGamePlayBoard();
}

void WeaponDetail::OnUpgradeOutcome(bool ok, bool free) {
    if (free)
        if (GameClient::TomorrowRefresh* daily = GameClient::TomorrowRefresh::Ins()) {
            // The daily count drops before ok is looked at, and is saved at once so that a restart
            // does not bring it back.
            --daily->UpWeaponNums;
            daily->Save();
        }
    if (ok) {
        Play(AudioName::Audio_Weapon_LevelUp);
        if (EffectPrefab) Effects.push_back(SpawnEffect(world(), *EffectPrefab, *this));
        // The level is read after the upgrade call, so the event carries the level reached by it.
        if (Data && info)
            GameClient::AnalyticsMgr::SetEvent(LocalizedUtil::t("UI_WEAPONDETAIL_UPDATEINFO_1") + Data->Name,
                                               {{Data->Name, static_cast<std::int64_t>(info->Level)}});
        Notice("UI_WEAPONDETAIL_ONUPGRADE_1");
    } else {
        Play(AudioName::Audio_Error);
        Notice("UI_HERODETAIL_ONBUY_1");
    }
    OnUpgradeClick(ok, Data);
}

void WeaponDetail::OnEquipe() {
    if (!Data || !info) return;
    if (info->Unlocked) {
        // Listeners hear of the press before the weapon changes hands, and also when it was
        // already equipped.
        OnEquipeCallBack();
        if (info->Equiped()) {
            Notice("UI_WEAPONDETAIL_ONEQUIPE_1");
        } else {
            GameClient::AnalyticsMgr::SetEvent(LocalizedUtil::t("UI_SKILLWEAPONDETAIL_UPDATEINFO_1") + Data->Name);
            Play(AudioName::Audio_Weapon_Equip);
            // The empty callback means no result is awaited here; the redraws below show whatever
            // state Euquip left.
            info->Euquip({});
        }
        UpdateShopItems();
        UpdateInfo();
    } else {
        Notice("UI_WEAPONDETAIL_ONEQUIPE");
    }
}

// --- SubWeaponDetail ---

void SubWeaponDetail::describe(engine::TypeBuilder<SubWeaponDetail>& t) {
    t.field("Buy", &SubWeaponDetail::Buy)
        .field("goFreeProp", &SubWeaponDetail::goFreeProp)
        .field("Equiped", &SubWeaponDetail::Equiped)
        .field("MaxCount", &SubWeaponDetail::MaxCount)
        .field("Name", &SubWeaponDetail::Name)
        .field("Price", &SubWeaponDetail::Price)
        .field("count", &SubWeaponDetail::count)
        .field("txtFreeNum", &SubWeaponDetail::txtFreeNum)
        .field("Tip", &SubWeaponDetail::Tip)
        .field("proile", &SubWeaponDetail::proile)
        .field("weapon", &SubWeaponDetail::weapon)
        .field("parti", &SubWeaponDetail::parti);
}

void SubWeaponDetail::on_create() {
    DetailBoard::on_create();
    Connect(Buy, *this, [](engine::Component& c) { static_cast<SubWeaponDetail&>(c).OnBuy(); });
    Connect(Equiped, *this, [](engine::Component& c) { static_cast<SubWeaponDetail&>(c).OnEquipe(); });
    // The free-by-video object is the button of BtnAdsGetProp.
    if (engine::Object* free = goFreeProp.get())
        if (auto* button = free->get_component<engine::ui::Button>())
            button->on_click.add([self = engine::Handle<SubWeaponDetail>(this)] {
                if (SubWeaponDetail* board = self.get()) board->BtnAdsGetProp();
            });
}

void SubWeaponDetail::on_enable() {
    // The particles come 1.3 seconds after opening. The board may have closed by then, so its
    // state is checked again; otherwise they would be switched on under a hidden board and show at
    // once next time.
    call_later(1.3f, [self = engine::Handle<SubWeaponDetail>(this)] {
        if (SubWeaponDetail* board = self.get(); board && board->object().active_in_hierarchy()) board->ShowPartical();
    });
}

void SubWeaponDetail::ShowPartical() { SetShown(parti.get(), true); }

void SubWeaponDetail::on_disable() {
    // Switched off here so that the next opening starts without particles and waits out its delay
    // again.
    SetShown(parti.get(), false);
    RestorePosition();
}

void SubWeaponDetail::UpdateInfo(GameClient::SkillData& data) {
    OnSubWeaponSelected(&data);
    Data = &data;
    SetSprite(weapon.get(), "Atlas_Game", "Icon_Skill_" + std::to_string(data.ID));
    SetText(Name.get(), data.Name);
    SetText(proile.get(), Introduction(data.Introduce));
    SetText(MaxCount.get(), "/" + std::to_string(data.MaxCount));
    UpdateInfo();
}

void SubWeaponDetail::UpdateInfo() {
    if (!Data) return;
    // Read afresh on every redraw, so an info that was set or replaced after the selection is
    // picked up. The press handlers then use this stored info.
    info = Data->MySkillInfo;
    SetShown(Buy.get(), true);
    const bool equipped = info && info->Equiped();
    SetInteractable(Equiped.get(), true);
    SetLabel(Equiped.get(), equipped ? "UI_SKILLWEAPONDETAIL_UPDATEINFO" : "UI_SKILLWEAPONDETAIL_UPDATEINFO_1");
    // A sub weapon without an info counts as none owned.
    SetText(count.get(), std::to_string(info ? info->Number() : 0));
    SetText(Price.get(), std::to_string(Data->ItemData ? Data->ItemData->price : 0));
}

void SubWeaponDetail::OnBuy() {
    bool outcome = false;
    // One unit per press, and only below the limit: with MaxCount 5, a stock of 4 may still buy
    // and a stock of 5 gets the full-stock notice without any payment being tried.
    if (info && Data && info->Number() < Data->MaxCount) {
        info->Buy(1, [&outcome](bool ok) { outcome = ok; });
        if (outcome) {
            Play(AudioName::Audio_Buy);
            Notice("UI_SKILLWEAPONDETAIL_ONBUY");
            GameClient::AnalyticsMgr::ItemPurchase(Data->Name, 1, Data->ItemData ? Data->ItemData->price : 0);
            UpdateInfo();
        } else {
            Play(AudioName::Audio_Error);
            Notice("UI_HERODETAIL_ONBUY_1");
        }
    } else if (info && Data) {
        Play(AudioName::Audio_Error);
        Notice("UI_SUBWEAPONDETAIL_ONBUY");
    }
    // Reached on every path, so listeners also hear false for a full stock or an empty selection.
    OnBuyCallBack(outcome);
    UpdateTopBoard();
}

void SubWeaponDetail::OnEquipe() {
    OnEuqipeCallBack();
    if (!info || !Data) return;
    if (info->Equiped()) {
        Play(AudioName::Audion_UnEquip);
        info->UnEuquip({});
    } else {
        // Counted before equipping, so n is the number already worn and picks the tip: with one
        // worn, n is 1 and the second text is shown. kMaxEquipped must not exceed the number of
        // entries in kTips, or the index would run past the array.
        const int n = EquippedSubWeapons();
        if (n < kMaxEquipped) {
            Play(AudioName::Audio_Weapon_Equip);
            static constexpr const char* kTips[] = {"UI_SUBWEAPONDETAIL_ONEQUIPE", "UI_SUBWEAPONDETAIL_ONEQUIPE_1",
                                                    "UI_SUBWEAPONDETAIL_ONEQUIPE_2"};
            if (engine::ui::Text* tip = Tip.get()) {
                tip->set_text(LocalizedUtil::t(kTips[n]));
                // Re-enabled, the rising tip starts over.
                tip->object().set_active(false);
                tip->object().set_active(true);
            }
            info->Euquip({});
            GameClient::AnalyticsMgr::SetEvent(LocalizedUtil::t("UI_SKILLWEAPONDETAIL_UPDATEINFO_1") + Data->Name);
        } else {
            Notice("UI_SUBWEAPONDETAIL_ONEQUIPE_3");
        }
    }
    UpdateInfo();
    UpdateShopItems();
}

void SubWeaponDetail::BtnAdsGetProp() {
    GameClient::TomorrowRefresh* daily = GameClient::TomorrowRefresh::Ins();
    // Needs both room in the stock and a free count left for the day; failing either one gives the
    // same notice.
    if (info && Data && info->Number() < Data->MaxCount && daily && daily->BuyPropNums > 0) {
        GameClient::ModAds* ads = Client::Ads();
        if (ads && ads->IsVideoAdsReady()) {
            ads->ShowVideoAds([self = engine::Handle<SubWeaponDetail>(this)] {
                // Only marks the video as watched; on_update takes the daily count and hands out
                // the items.
                if (SubWeaponDetail* board = self.get()) board->isRefresh = true;
            });
        } else {
            Notice("UI_AdvertisingIsNotReady");
        }
        return;
    }
    Play(AudioName::Audio_Error);
    Notice("UI_SUBWEAPONDETAIL_ONBUY");
}

void SubWeaponDetail::on_update() {
    GameClient::TomorrowRefresh* daily = GameClient::TomorrowRefresh::Ins();
    const bool free = daily && daily->BuyPropNums > 0;
    // Switched only when the state differs, since this runs every frame.
    if (engine::Object* o = goFreeProp.get(); o && o->active_self() != free) o->set_active(free);
    if (!isRefresh) return;
    // Lowered before granting, so one finished video grants in one frame only.
    isRefresh = false;
    Play(AudioName::Audio_Buy);
    Notice("UI_SKILLWEAPONDETAIL_ONBUY");
    if (daily) {
        // Counted down at the grant, not at the press, so a video that never completes costs no
        // free try.
        --daily->BuyPropNums;
        daily->Save();
    }
    // The entry with ID 4008 is granted with 1, every other one with 3.
    if (info && Data) info->Ads_Buy(Data->ID == 4008 ? 1 : 3);
    UpdateInfo();
    UpdateGamePlayBoard();
    UpdateTopBoard();
}

// --- SkillWeaponDetail ---

void SkillWeaponDetail::describe(engine::TypeBuilder<SkillWeaponDetail>& t) {
    t.field("weapon", &SkillWeaponDetail::weapon)
        .field("Name", &SkillWeaponDetail::Name)
        .field("proile", &SkillWeaponDetail::proile)
        .field("Price", &SkillWeaponDetail::Price)
        .field("Equip", &SkillWeaponDetail::Equip)
        .field("salesText", &SkillWeaponDetail::salesText);
}

void SkillWeaponDetail::on_create() {
    DetailBoard::on_create();
    // The Equip button goes to OnBuy, which decides between buying and equipping by the skill's
    // Unlocked state.
    Connect(Equip, *this, [](engine::Component& c) { static_cast<SkillWeaponDetail&>(c).OnBuy(); });
}

void SkillWeaponDetail::on_disable() {
    RestorePosition();
    DestroyIf(effect);
}

void SkillWeaponDetail::UpdateInfo(GameClient::SkillData& data) {
    OnSkillSelected(&data);
    Data = &data;
    SetSprite(weapon.get(), "Atlas_Game", "Icon_Skill_" + std::to_string(data.ID));
    SetText(Name.get(), data.Name);
    SetText(proile.get(), Introduction(data.Introduce));
    // Removes the unlock effect of the skill shown before, which would otherwise stay on screen
    // beside the new one.
    DestroyIf(effect);
    UpdateInfo();
}

void SkillWeaponDetail::UpdateInfo() {
    if (!Data) return;
    info = Data->MySkillInfo;
    if (info && info->Unlocked) {
        // Runs on each redraw of an owned skill, not just on its purchase. A successful purchase
        // reaches it twice, once from OnBuy and once from the redraw that follows, so listeners
        // must bear repeats.
        OnSkillBuy(Data);
        SetShown(Price.get(), false);
        SetLabel(Equip.get(), info->Equiped() ? "UI_SKILLWEAPONDETAIL_UPDATEINFO" : "UI_SKILLWEAPONDETAIL_UPDATEINFO_1");
    } else {
        // The price text sits below the price image, so showing or hiding the image's object takes
        // the number with it.
        if (engine::ui::Image* price = Price.get()) {
            price->object().set_active(true);
            if (auto* text = price->get_component_in_children<engine::ui::Text>(true))
                text->set_text(std::to_string(Data->ItemData ? Data->ItemData->price : 0));
        }
        SetLabel(Equip.get(), "UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1");
        SetShown(salesText.get(), false);
    }
}

void SkillWeaponDetail::OnBuy() {
    if (!info || !Data) return;
    if (info->Unlocked) {
        OnEquipeBtnClick();
        // A press on a worn skill takes it off, unlike the main weapon's button. OnSkillEquip
        // below is called for putting on only.
        if (info->Equiped()) {
            Play(AudioName::Audion_UnEquip);
            info->UnEuquip({});
        } else {
            Play(AudioName::Audio_Weapon_Equip);
            info->Euquip({});
            GameClient::AnalyticsMgr::SetEvent(LocalizedUtil::t("UI_SKILLWEAPONDETAIL_UPDATEINFO_1") + Data->Name);
            OnSkillEquip(Data);
        }
        UpdateShopItems();
    } else {
        OnBuyClick();
        bool outcome = false;
        info->BuySkill([&outcome](bool ok) { outcome = ok; });
        if (!outcome) {
            Play(AudioName::Audio_Error);
            Notice("UI_HERODETAIL_ONBUY_2");
        } else {
            Play(AudioName::Audio_Buy);
            // The effect is optional: with an unusable path or a failed load the purchase still
            // stands and its notice and event follow.
            if (engine::is_valid_resource_path(Data->UnLockEffect))
                if (auto source = world().resources().load<engine::Template>(Data->UnLockEffect)) {
                    engine::Object* made = SpawnEffect(world(), *source, *this);
                    made->transform().set_local_position({0, 0, 0});
                    // A previous effect goes before the handle takes the new one; otherwise
                    // nothing would be left to destroy it by.
                    DestroyIf(effect);
                    effect = made;
                }
            Notice("UI_SKILLWEAPONDETAIL_ONBUY");
            GameClient::AnalyticsMgr::ItemPurchase(Data->Name, 1, Data->ItemData ? Data->ItemData->price : 0);
            OnSkillBuy(Data);
        }
    }
    // Bought, equipped or refused, the press ends with both redraws, so balance and labels match
    // the new state.
    UpdateTopBoard();
    UpdateInfo();
}

// --- HeroDetail ---

void HeroDetail::describe(engine::TypeBuilder<HeroDetail>& t) {
    t.field("Hero", &HeroDetail::Hero)
        .field("Name", &HeroDetail::Name)
        .field("Profile", &HeroDetail::Profile)
        .field("Buy", &HeroDetail::Buy)
        .field("Equip", &HeroDetail::Equip)
        .field("PriceGO", &HeroDetail::PriceGO)
        .field("PriceImg", &HeroDetail::PriceImg)
        .field("PriceTxt", &HeroDetail::PriceTxt)
        .field("UnlockConditionGO", &HeroDetail::UnlockConditionGO)
        .field("UnlockTxt", &HeroDetail::UnlockTxt);
}

void HeroDetail::on_create() {
    DetailBoard::on_create();
    Connect(Buy, *this, [](engine::Component& c) { static_cast<HeroDetail&>(c).OnBuy(); });
    Connect(Equip, *this, [](engine::Component& c) { static_cast<HeroDetail&>(c).OnEquip(); });
}

void HeroDetail::on_disable() {
    RestorePosition();
    DestroyIf(effect);
}

namespace {

// Asks the hero module, while Owned looks for the ID in the player's own list. They are separate
// questions, and without a module or player each answers false.
bool Unlocked(GameClient::HeroData& hero) {
    GameClient::ModHero* heroes = Client::Hero();
    return heroes && heroes->CheckHeroUnlock(hero);
}

bool Owned(const GameClient::HeroData& hero) {
    const GameClient::PlayerInfo* player = Client::Player();
    return player && player->MyHeros.Contains(hero.ID);
}

bool IsMainHero(const GameClient::HeroData* hero) {
    const GameClient::PlayerInfo* player = Client::Player();
    // Compares addresses, not IDs, so it relies on the leader and the shop pointing to the same
    // HeroData object.
    return hero && player && player->MainHeroInfo && player->MainHeroInfo->Data == hero;
}

}  // namespace

void HeroDetail::UpdateInfo(GameClient::HeroData& data) {
    Data = &data;
    SetText(Name.get(), data.Name);
    SetText(Profile.get(), Introduction(data.Abstract));
    // An unlocked hero shows neither price nor condition. A locked one shows exactly one of them
    // for the four types handled below; any other type leaves both objects as they were.
    if (Unlocked(data)) {
        SetShown(PriceGO.get(), false);
        SetShown(UnlockConditionGO.get(), false);
    } else {
        switch (data.UnlockType) {
            case GameClient::HeroUnlockType::Story:
                SetShown(PriceGO.get(), false);
                SetShown(UnlockConditionGO.get(), true);
                SetText(UnlockTxt.get(), data.UnlockDesc);
                break;
            case GameClient::HeroUnlockType::Survial:
                SetShown(PriceGO.get(), false);
                SetShown(UnlockConditionGO.get(), true);
                // UnlockValue is placed between two localized parts here, while for the Coin and
                // Diamond types the same field is the price.
                SetText(UnlockTxt.get(), LocalizedUtil::t("UI_HERODETAIL_UPDATEINFO") + std::to_string(data.UnlockValue) +
                                             LocalizedUtil::t("UI_HERODETAIL_UPDATEINFO_1"));
                break;
            case GameClient::HeroUnlockType::Coin:
            case GameClient::HeroUnlockType::Diamond:
                SetShown(PriceGO.get(), true);
                SetShown(UnlockConditionGO.get(), false);
                SetSprite(PriceImg.get(), "Atlas_Menu",
                          data.UnlockType == GameClient::HeroUnlockType::Coin ? "Icon_ShopBoard_Coin"
                                                                               : "Icon_ShopBoard_Diamod");
                SetText(PriceTxt.get(), std::to_string(data.UnlockValue));
                break;
            default: break;
        }
    }
    // Has to come before the redraw, which only ever disables the button. Without it, moving from
    // the current leader to another hero would leave the button dead.
    SetInteractable(Equip.get(), true);
    UpdateInfo();
}

void HeroDetail::UpdateInfo() {
    if (!Data) return;
    if (IsMainHero(Data)) {
        SetInteractable(Equip.get(), false);
        SetLabel(Equip.get(), "UI_HERODETAIL_UPDATEINFO_2");
    } else {
        SetLabel(Equip.get(), "UI_HERODETAIL_UPDATEINFO_3");
    }
    // Comes last so that it overrides the label chosen above for a hero that is neither owned nor
    // unlocked.
    if (!Owned(*Data) && !Unlocked(*Data)) SetLabel(Equip.get(), "UI_CHECKISBUYDIAMONDDIALOG_UPDATEINFO_1");
}

void HeroDetail::OnEquip() {
    if (!Data) return;
    if (Unlocked(*Data)) {
        Play(AudioName::Audio_Weapon_Equip);
        // The leader cannot be changed during a level, so the press ends in a notice with nothing
        // equipped or saved.
        if (Games::GameManager::isOnGame) {
            Notice("UI_HERODETAIL_ONEQUIP");
            return;
        }
        GameClient::PlayerInfo* player = Client::Player();
        if (!player) return;
        // Built at the player's level, unlike in OnBuy, where the hero starts at level 1.
        auto hero = std::make_shared<GameClient::HeroInfo>(*Data, player->Level);
        // No callback is passed, so whether the change took is seen from MainHeroInfo on the lines
        // below.
        hero->Euquip({});
        // The new leader fights at the player's level, as the next start builds it.
        if (player->MainHeroInfo && player->MainHeroInfo->Data == Data) player->MainHeroInfo->SetLevel(player->Level);
        GameClient::AnalyticsMgr::SetEvent(LocalizedUtil::t("UI_HERODETAIL_UPDATEINFO_3") + Data->Name);
        UpdateInfo();
        UpdateShopItems();
        // Saved after the change, so the new leader is part of the save.
        Client::Save(true);
        return;
    }
    // A hero that is still locked leads to the unlock dialog instead; the hook below then gives it
    // the action to run.
    if (MainUIController* ui = MainUIController::Instance()) ui->Show(DialogType::AdUnlockHero);
    if (ShopDialogs::SetAdUnlockHeroAction) {
        // One opening unlocks once, whether the video and a payment both report.
        auto done = std::make_shared<bool>(false);
        // The flag is shared, not a plain local: it must outlive this press, and copies of the
        // action must see the same value.
        ShopDialogs::SetAdUnlockHeroAction([self = engine::Handle<HeroDetail>(this), done] {
            if (*done) return;
            *done = true;
            if (HeroDetail* board = self.get()) board->UnlockByAd();
        });
    }
}

void HeroDetail::UnlockByAd() {
    if (!Data) return;
    // An owned hero is not unlocked again.
    if (!Owned(*Data))
        if (GameClient::ModHero* heroes = Client::Hero()) heroes->UnlockHeroByAd(*Data);
    // The full update is needed, because the shorter one only touches the Equip button and would
    // leave the price or condition showing.
    UpdateInfo(*Data);
    UpdateTopBoard();
    UpdateGamePlayBoard();
}

void HeroDetail::OnBuy() {
    if (!Data) return;
    // An owned hero is never sold again.
    if (Owned(*Data)) {
        UpdateInfo(*Data);
        return;
    }
    auto hero = std::make_shared<GameClient::HeroInfo>(*Data, 1);
    // Two flags tell a refusal from silence: if BuyHero never calls back, the press ends without
    // any notice or redraw.
    bool reported = false, outcome = false;
    hero->BuyHero([&](bool ok) {
        reported = true;
        outcome = ok;
    });
    if (!reported) return;
    if (outcome) {
        NoticeText(LocalizedUtil::t("UI_HERODETAIL_ONBUY") + Data->Name);
        // Redrawn in full so that the price disappears and the button's label changes.
        UpdateInfo(*Data);
    } else if (Data->UnlockType == GameClient::HeroUnlockType::Coin) {
        Notice("UI_HERODETAIL_ONBUY_1");
    } else if (Data->UnlockType == GameClient::HeroUnlockType::Diamond) {
        Notice("UI_HERODETAIL_ONBUY_2");
    }
}

}  // namespace UI
