#pragma once
// The detail boards beside the shop's item list, one per tab: they show the
// selected row and carry the shop's actions (buying with coins or diamonds,
// upgrading main weapons, equipping, the daily free upgrade and free
// sub-weapons by video, unlocking heroes). Every action ends with a refresh
// from the live records. The boards report to the shop tutorial through
// their hooks, which take any number of listeners.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"

namespace GameClient {
class HeroData;
class HeroInfo;
class SkillData;
class SkillInfo;
class WeaponData;
class WeaponInfo;
}  // namespace GameClient

namespace UI {

// The position a board slides back to when it is hidden.
class DetailBoard : public engine::Component {
public:
    engine::Vector3 position;

protected:
    void on_create() override;
    void on_disable() override;
    void RestorePosition();
};

class WeaponDetail : public DetailBoard {
public:
    // The highest level a main weapon reaches.
    static constexpr std::int32_t kMaxLevel = 30;

    std::vector<engine::Handle<engine::Object>> Effects;
    GameClient::WeaponData* Data = nullptr;
    std::shared_ptr<const engine::Template> EffectPrefab;
    engine::Handle<engine::ui::Button> Equipe;
    engine::Handle<engine::ui::Text> Fire;
    engine::Handle<engine::ui::Image> FiveStar;
    engine::Handle<engine::ui::Image> imgCurrency;
    // The coin and diamond sprites ("Atlas/Sprite").
    std::string sprDollar = "Atlas_Menu/Icon_ShopBoard_Coin";
    std::string sprDiamond = "Atlas_Menu/Icon_ShopBoard_Diamod";
    engine::Handle<engine::ui::Text> Price;
    std::vector<engine::Handle<engine::ui::Image>> Stars;
    engine::Handle<engine::ui::Button> Upgrade;
    engine::Handle<engine::ui::Image> Weapon;
    std::shared_ptr<GameClient::WeaponInfo> info;
    engine::Handle<engine::ui::Text> level;
    engine::Handle<engine::ui::Text> name;
    engine::Handle<engine::ui::Text> range;
    engine::Handle<engine::ui::Text> rate;
    engine::Handle<engine::ui::Text> speed;
    engine::Handle<engine::ui::Image> Fragment;
    engine::Handle<engine::ui::Text> FragmentAmount;
    engine::Handle<engine::ui::Text> FragmentPrice;
    engine::Event<void(GameClient::WeaponData*)> OnWeaponSelected;
    engine::Event<void()> OnEquipeCallBack;
    engine::Event<void(bool)> OnBuyCallBack;
    engine::Event<void(bool, GameClient::WeaponData*)> OnUpgradeClick;
    engine::Handle<engine::Object> Effect;
    std::int32_t stars = 0;

    void UpdateInfo(GameClient::WeaponData& data);
    void UpdateInfo();
    // Buys a locked weapon, upgrades an owned one (with coins, or offers the
    // free upgrade by video or the pay menu when coins are short).
    void OnUpgrade();
    void OnEquipe();
    // The free upgrade the video dialog runs: no coins spent.
    void FreeUpgrade();

    static void describe(engine::TypeBuilder<WeaponDetail>& t);

protected:
    void on_create() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void OnUpgradeOutcome(bool ok, bool free);
};

class SubWeaponDetail : public DetailBoard {
public:
    // At most this many sub-weapons are equipped.
    static constexpr int kMaxEquipped = 3;

    engine::Handle<engine::ui::Button> Buy;
    engine::Handle<engine::Object> goFreeProp;
    GameClient::SkillData* Data = nullptr;
    engine::Handle<engine::ui::Button> Equiped;
    engine::Handle<engine::ui::Text> MaxCount;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> Price;
    engine::Handle<engine::ui::Text> count;
    engine::Handle<engine::ui::Text> txtFreeNum;
    engine::Handle<engine::ui::Text> Tip;
    std::shared_ptr<GameClient::SkillInfo> info;
    engine::Handle<engine::ui::Text> proile;
    engine::Handle<engine::ui::Image> weapon;
    engine::Event<void(GameClient::SkillData*)> OnSubWeaponSelected;
    engine::Event<void(bool)> OnBuyCallBack;
    engine::Event<void()> OnEuqipeCallBack;
    engine::Handle<engine::Object> parti;
    bool isRefresh = false;

    void UpdateInfo(GameClient::SkillData& data);
    void UpdateInfo();
    // One piece for coins.
    void OnBuy();
    void OnEquipe();
    // Free pieces by a rewarded video.
    void BtnAdsGetProp();
    void ShowPartical();

    static void describe(engine::TypeBuilder<SubWeaponDetail>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_disable() override;
};

class SkillWeaponDetail : public DetailBoard {
public:
    engine::Handle<engine::ui::Image> weapon;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> proile;
    engine::Handle<engine::ui::Image> Price;
    engine::Handle<engine::ui::Button> Equip;
    engine::Handle<engine::ui::Text> salesText;
    GameClient::SkillData* Data = nullptr;
    std::shared_ptr<GameClient::SkillInfo> info;
    engine::Event<void(GameClient::SkillData*)> OnSkillSelected;
    engine::Event<void(GameClient::SkillData*)> OnSkillBuy;
    engine::Event<void(GameClient::SkillData*)> OnSkillEquip;
    engine::Event<void()> OnBuyClick;
    engine::Event<void()> OnEquipeBtnClick;
    engine::Handle<engine::Object> effect;

    void UpdateInfo(GameClient::SkillData& data);
    void UpdateInfo();
    // Buys when locked, toggles equipping when owned.
    void OnBuy();

    static void describe(engine::TypeBuilder<SkillWeaponDetail>& t);

protected:
    void on_create() override;
    void on_disable() override;
};

class HeroDetail : public DetailBoard {
public:
    engine::Handle<engine::ui::Image> Hero;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> Profile;
    engine::Handle<engine::ui::Button> Buy;
    engine::Handle<engine::ui::Button> Equip;
    engine::Handle<engine::Object> PriceGO;
    engine::Handle<engine::ui::Image> PriceImg;
    engine::Handle<engine::ui::Text> PriceTxt;
    engine::Handle<engine::Object> UnlockConditionGO;
    engine::Handle<engine::ui::Text> UnlockTxt;
    GameClient::HeroData* Data = nullptr;
    std::shared_ptr<GameClient::HeroInfo> info;
    engine::Event<void(GameClient::HeroData*)> OnHeroSelected;
    engine::Event<void()> OnBuyClick;
    engine::Event<void()> OnEquipeBtnClick;
    engine::Handle<engine::Object> effect;

    void UpdateInfo(GameClient::HeroData& data);
    void UpdateInfo();
    void OnBuy();
    void OnEquip();
    // The unlock the hero dialog runs after a watched video or taken diamonds.
    void UnlockByAd();

    static void describe(engine::TypeBuilder<HeroDetail>& t);

protected:
    void on_create() override;
    void on_disable() override;
};

}  // namespace UI
