#pragma once
// The shop's pointing hints (the shop tutorial's hint objects), held by four
// guides under one board in the help root's shop-guide container. A hint is
// showing while its object is active. Showing activates it at once; hiding
// fades it out (its fade controller's FadeOut; an object without one is
// switched off at once) or switches it off at once, as each operation says.
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"

namespace UI {

namespace Guide {
// Shows at once; hides by fading (`fade`) or at once.
void Show(engine::Object* hint, bool show, bool fade);
bool Showing(const engine::Object* hint);
}  // namespace Guide

class MainWeaponUseGuide : public engine::Component {
public:
    engine::Handle<engine::Object> SelectWeaponType, Upgrade, Buy, Equip, Coin;
    void ClearAll();
    void DisableAll();
    static void describe(engine::TypeBuilder<MainWeaponUseGuide>& t);
};

class SubWeaponUseGuide : public engine::Component {
public:
    engine::Handle<engine::Object> SelectWeaponType, BuyOrEquip, Equip, Number, Coin;
    void ClearAll();
    void DisableAll();
    static void describe(engine::TypeBuilder<SubWeaponUseGuide>& t);
};

class SkillWeaponUseGuide : public engine::Component {
public:
    engine::Handle<engine::ui::Image> SelectWeaponType, EquipOrBuy;
    engine::Handle<engine::Object> buyObj, equipObj;
    void ClearAll();
    void DisableAll();
    static void describe(engine::TypeBuilder<SkillWeaponUseGuide>& t);
};

class SelectWeaponUseGuide : public engine::Component {
public:
    engine::Handle<engine::Object> selectWeapon;
    void Show(bool show) { Guide::Show(selectWeapon.get(), show, true); }
    void ClearAll() { Show(false); }
    void DisableAll() { Guide::Show(selectWeapon.get(), false, false); }
    static void describe(engine::TypeBuilder<SelectWeaponUseGuide>& t) {
        t.field("selectWeapon", &SelectWeaponUseGuide::selectWeapon);
    }
};

class ShopBoardUseGuide : public engine::Component {
public:
    static ShopBoardUseGuide* Ins() { return ins_.get(); }

    engine::Handle<MainWeaponUseGuide> MainWeapon;
    engine::Handle<SubWeaponUseGuide> Subweapon;
    engine::Handle<SkillWeaponUseGuide> skillWeapon;
    engine::Handle<UI::SelectWeaponUseGuide> SelectWeaponUseGuide;
    engine::Handle<UI::SelectWeaponUseGuide> SelectSubweaponUseGuide;
    engine::Handle<engine::ui::Image> Back;

    void ShowMainSelecWeaponType(bool show);
    void ShowMainUpgrage(bool show);
    void ShowMainBuy(bool show);
    void ShowMainEquip(bool show);
    void ShowMainCoin(bool show);
    void ShowSubSelectWeaponType(bool show);
    void ShowSubBuyOrEquip(bool show);
    void ShowSubEquip(bool show);
    void ShowSubNumber(bool show);
    void ShowAddCoin(bool show);
    void ShowSkillSelectWeaponType(bool show);
    void ShowSkillEquipOrBuy(bool show);
    void ShowSkillBuy(bool show);
    void ShowSkillEquip(bool show);
    void showSlide(bool show);
    void ShowSubweaponSlide(bool show);
    void ShowBack(bool show);

    // Fades out the three guides' hints and the main-weapon slide hint.
    void ClearAll();
    // Switches off at once the three guides' hints and the main-weapon slide hint.
    void DisableAll();

    static void describe(engine::TypeBuilder<ShopBoardUseGuide>& t);

protected:
    void on_create() override { ins_ = this; }
    void on_destroy() override {
        if (ins_.get() == this) ins_ = nullptr;
    }

private:
    static inline engine::Handle<ShopBoardUseGuide> ins_;
};

}  // namespace UI
