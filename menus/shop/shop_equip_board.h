#pragma once
// The equipment shop (menu Shop): four tabs (main weapons, sub-weapons, skill
// weapons, heroes), the item list of the chosen tab, the detail board and the
// 3-D preview of the selected item. The same board serves the main menu and a
// running level; leaving it inside a level resumes play and re-equips the
// hero with what the player chose. One instance, published while it exists.
//
// The preview objects are cached by their row's Prefab name for the life of
// the process (hidden, never destroyed, by the board); the language switch,
// which destroys the interface root, empties the cache (ClearCache).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/shop/detail_boards.h"
#include "menus/shop/shop_list.h"
#include "menus/showcase/showcase_types.h"

namespace UI {

class ShopEquipBoard : public engine::Component, public engine::ui::EventHandler {
public:
    static ShopEquipBoard* instance() { return instance_.get(); }

    WeaponType SelectWeaponType = WeaponType::MainWeapon;
    int SelectIndex = 0;
    std::vector<engine::Handle<SelectHeroListItem>> HeroListItem;
    std::vector<engine::Handle<SelectWeaponListItem>> WeaponListItem;
    std::vector<engine::Handle<SelectSkillWeaponListItem>> SkillListItem;
    std::vector<engine::Handle<SelectSkillWeaponListItem>> SubweaponListItem;
    engine::Handle<UI::HeroDetail> HeroDetail;
    engine::Handle<UI::WeaponDetail> WeaponDetail;
    engine::Handle<UI::SubWeaponDetail> SubWeaponDetail;
    engine::Handle<UI::SkillWeaponDetail> SkillWeaponDetail;
    engine::Handle<engine::ui::Button> AddCoin;
    engine::Handle<engine::ui::Button> AddDiamon;
    // The width one list item takes in the list.
    float itemWidth = 150;
    engine::Handle<SelectWeapon> selectWeapon;
    engine::Event<void(WeaponType)> OnShopTypeSelect;
    engine::Event<void(WeaponType)> AddCoinClick;
    engine::Event<void(WeaponType)> AddDiamondClick;
    float Height = 0;
    engine::Handle<engine::ui::RectTransform> panel;
    std::vector<GameClient::HeroData*> Hero;
    std::vector<GameClient::WeaponData*> MainWeapon;
    std::vector<GameClient::SkillData*> Subweapon;
    std::vector<GameClient::SkillData*> Magicweapon;
    engine::Handle<engine::Object> weapon;

    // The preview objects built so far, by Prefab name.
    static std::map<std::string, engine::Handle<engine::Object>>& cacheGos();
    // Destroys the cached previews (the language switch).
    static void ClearCache();

    void SetShopType(WeaponType type);
    void OnWeaponClick(int index);
    void UpdateItemInfo();
    void UpdateInfo();
    void OnAddCoin();
    void OnAddDiamon();
    void Back();
    engine::Routine UpdateShopBoardInfo();
    // After `delay` seconds: play resumes and the screen stack leaves the shop.
    void BackDelay(float delay);
    // True from a level's Back until its delayed return has run.
    bool BackPending() const { return backPending_; }

    // Gamepad and keys (the selected object's move, submit and cancel).
    void OnMove(engine::ui::MoveDirection direction);
    void OnSubmit();
    void OnCancel() {}
    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;

    // Rows of the current tab.
    int ItemCount() const;

    static void describe(engine::TypeBuilder<ShopEquipBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void FetchRows(WeaponType tab);
    engine::Object* PreviewOf(int index);
    std::vector<ShopListItem*> Items() const;

    engine::RoutineHandle rebuild_;
    bool backPending_ = false;
    static inline engine::Handle<ShopEquipBoard> instance_;
};

}  // namespace UI
