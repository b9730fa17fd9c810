#pragma once
// The shop tutorial: a step machine over the player's five shop steps, led by
// the hooks of the shop board and its detail boards, showing the hints of the
// shop guide board. Every step written is saved at once (without the save
// point), so the tutorial goes on where it stopped after a restart.
#include <functional>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "menus/shop/detail_boards.h"
#include "menus/shop/shop_equip_board.h"

namespace UI {

class ShopTutorial : public engine::Component {
public:
    // How long the timed hints stay, in seconds.
    float WaitTime = 3;
    // The slide hint's time before it fades.
    static constexpr float kSlideSeconds = 2.5f;

    engine::Handle<ShopEquipBoard> ShopBoard;
    engine::Handle<WeaponDetail> WeaponDetailBoard;
    engine::Handle<SubWeaponDetail> SubWeaponDetailBoard;
    engine::Handle<SkillWeaponDetail> SkillWeaponDetial;

    using Hint = std::function<void(bool)>;
    std::map<int, Hint> MainWeaponStepsDic;
    std::map<int, Hint> MainWeaponBuyStepDic;
    std::map<int, Hint> SubWeaponStepsDic;
    std::map<int, Hint> SubWeaponEquipStep;
    std::map<int, Hint> SkillWeaponStepsDic;

    GameClient::WeaponData* weaponData = nullptr;
    GameClient::SkillData* subWeaponData = nullptr;

    void OnAddCoinClick(WeaponType tab);
    void OnAddDiamondClick(WeaponType) {}
    void OnShopTypeSelected(WeaponType tab);
    void OnWeaponItemSelected(GameClient::WeaponData* data);
    void OnSubWeaponItemSelected(GameClient::SkillData* data);
    void OnWeaponBuyClick(bool ok);
    void OnWeaponEquipClick();
    void OnWeaponUpgradeClick(bool ok, GameClient::WeaponData* data);
    void OnSkillBuyClick() {}
    void OnSkillEquipeClick() {}
    void OnSubWeapnonEquipeClick();
    void OnSubWeapinBuyClick(bool ok);
    void OnSkillItemSelected(GameClient::SkillData* data);
    void OnSkillItemBuy(GameClient::SkillData* data);
    void OnSkillItemEquip(GameClient::SkillData* data);

    engine::Routine ShowBuyOrUpgrade();
    engine::Routine ShowSubWeaponSlide();
    engine::Routine ShowWeaponBuy();

    static void describe(engine::TypeBuilder<ShopTutorial>& t);

protected:
    void on_create() override;
    void on_disable() override;

private:
    // Shows or hides a hint of a map; nothing when the map lacks it.
    static void Set(const std::map<int, Hint>& map, int id, bool show);
    void ClearAll();
    void Save();
    engine::Routine CoinHint();
    engine::Routine BackHint();
    engine::Routine HideSlideLater();
    engine::Routine HideLater(std::map<int, Hint>* map, int id);
    void Later(engine::Routine routine);
};

}  // namespace UI
