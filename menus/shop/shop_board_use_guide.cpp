/*
 * Switches the shop's hint objects on and off through one function, Guide::Show, which ignores a
 * null hint. The board's ShowMain, ShowSub and ShowSkill methods each look up one hint in its
 * guide and pass null when the guide or the hint is gone, so a call with nothing bound has no
 * effect. Whether hiding fades is fixed per hint at each call. ClearAll and DisableAll run from
 * the board down into the guides: the first fades hints where it can, the second switches them off
 * at once.
 */
#include "menus/shop/shop_board_use_guide.h"

#include "engine/scene/object.h"
#include "level/effects/fade_controller.h"

namespace UI {

// The fade flag matters only when hiding, since showing returns before it is read.
void Guide::Show(engine::Object* hint, bool show, bool fade) {
    if (!hint) return;
    if (show) {
        hint->set_active(true);
        return;
    }
    if (fade)
        if (auto* fader = hint->get_component<Games::FadeController>()) {
            // Returning here leaves the object active, because switching it off now would cut the
            // fade short.
            fader->FadeOut();
            return;
        }
    hint->set_active(false);
}

// Reads the object's active flag, so a hint that is still active while it fades out counts as
// showing.
bool Guide::Showing(const engine::Object* hint) { return hint && hint->active_self(); }

namespace {

// Some guides hold an image where Guide::Show wants the object, so this steps from the image to
// its owner and turns a dead handle into null.
engine::Object* Of(const engine::Handle<engine::ui::Image>& image) {
    engine::ui::Image* i = image.get();
    return i ? &i->object() : nullptr;
}

}  // namespace

void MainWeaponUseGuide::describe(engine::TypeBuilder<MainWeaponUseGuide>& t) {
    t.field("SelectWeaponType", &MainWeaponUseGuide::SelectWeaponType)
        .field("Upgrade", &MainWeaponUseGuide::Upgrade)
        .field("Buy", &MainWeaponUseGuide::Buy)
        .field("Equip", &MainWeaponUseGuide::Equip)
        .field("Coin", &MainWeaponUseGuide::Coin);
}

// Written out hint by hint because Buy is switched off at once while the other four fade.
void MainWeaponUseGuide::ClearAll() {
    Guide::Show(SelectWeaponType.get(), false, true);
    Guide::Show(Upgrade.get(), false, true);
    Guide::Show(Buy.get(), false, false);
    Guide::Show(Equip.get(), false, true);
    Guide::Show(Coin.get(), false, true);
}

void MainWeaponUseGuide::DisableAll() {
    // The list holds pointers to the handle members, so all five share one loop without being
    // copied.
    for (auto* h : {&SelectWeaponType, &Upgrade, &Buy, &Equip, &Coin}) Guide::Show(h->get(), false, false);
}

void SubWeaponUseGuide::describe(engine::TypeBuilder<SubWeaponUseGuide>& t) {
    t.field("SelectWeaponType", &SubWeaponUseGuide::SelectWeaponType)
        .field("BuyOrEquip", &SubWeaponUseGuide::BuyOrEquip)
        .field("Equip", &SubWeaponUseGuide::Equip)
        .field("Number", &SubWeaponUseGuide::Number)
        .field("Coin", &SubWeaponUseGuide::Coin);
}

void SubWeaponUseGuide::ClearAll() {
    for (auto* h : {&SelectWeaponType, &BuyOrEquip, &Equip, &Number, &Coin}) Guide::Show(h->get(), false, true);
}

void SubWeaponUseGuide::DisableAll() {
    for (auto* h : {&SelectWeaponType, &BuyOrEquip, &Equip, &Number, &Coin}) Guide::Show(h->get(), false, false);
}

void SkillWeaponUseGuide::describe(engine::TypeBuilder<SkillWeaponUseGuide>& t) {
    t.field("SelectWeaponType", &SkillWeaponUseGuide::SelectWeaponType)
        .field("EquipOrBuy", &SkillWeaponUseGuide::EquipOrBuy)
        .field("buyObj", &SkillWeaponUseGuide::buyObj)
        .field("equipObj", &SkillWeaponUseGuide::equipObj);
}

// Fades all four hints, although the board's ShowSkill methods hide the same hints at once.
void SkillWeaponUseGuide::ClearAll() {
    Guide::Show(Of(SelectWeaponType), false, true);
    Guide::Show(Of(EquipOrBuy), false, true);
    Guide::Show(buyObj.get(), false, true);
    Guide::Show(equipObj.get(), false, true);
}

void SkillWeaponUseGuide::DisableAll() {
    Guide::Show(Of(SelectWeaponType), false, false);
    Guide::Show(Of(EquipOrBuy), false, false);
    Guide::Show(buyObj.get(), false, false);
    Guide::Show(equipObj.get(), false, false);
}

void ShopBoardUseGuide::describe(engine::TypeBuilder<ShopBoardUseGuide>& t) {
    t.field("MainWeapon", &ShopBoardUseGuide::MainWeapon)
        .field("Subweapon", &ShopBoardUseGuide::Subweapon)
        .field("skillWeapon", &ShopBoardUseGuide::skillWeapon)
        .field("SelectWeaponUseGuide", &ShopBoardUseGuide::SelectWeaponUseGuide)
        .field("SelectSubweaponUseGuide", &ShopBoardUseGuide::SelectSubweaponUseGuide)
        .field("Back", &ShopBoardUseGuide::Back);
}

// The field must be a handle to an object in the guide. The guide handle is tested first, so an
// unbound guide yields null and is never dereferenced.
#define MAIN_HINT(field) (MainWeapon ? MainWeapon->field.get() : nullptr)
#define SUB_HINT(field) (Subweapon ? Subweapon->field.get() : nullptr)

void ShopBoardUseGuide::ShowMainSelecWeaponType(bool show) { Guide::Show(MAIN_HINT(SelectWeaponType), show, true); }
void ShopBoardUseGuide::ShowMainUpgrage(bool show) { Guide::Show(MAIN_HINT(Upgrade), show, true); }
// Hides without fading, as the guide's own ClearAll does for this hint.
void ShopBoardUseGuide::ShowMainBuy(bool show) { Guide::Show(MAIN_HINT(Buy), show, false); }
void ShopBoardUseGuide::ShowMainEquip(bool show) { Guide::Show(MAIN_HINT(Equip), show, true); }
void ShopBoardUseGuide::ShowMainCoin(bool show) { Guide::Show(MAIN_HINT(Coin), show, true); }
void ShopBoardUseGuide::ShowSubSelectWeaponType(bool show) { Guide::Show(SUB_HINT(SelectWeaponType), show, true); }
void ShopBoardUseGuide::ShowSubBuyOrEquip(bool show) { Guide::Show(SUB_HINT(BuyOrEquip), show, true); }
void ShopBoardUseGuide::ShowSubEquip(bool show) { Guide::Show(SUB_HINT(Equip), show, true); }
void ShopBoardUseGuide::ShowSubNumber(bool show) { Guide::Show(SUB_HINT(Number), show, true); }
// Drives the Coin hint of the sub-weapon guide; the main-weapon one belongs to ShowMainCoin.
void ShopBoardUseGuide::ShowAddCoin(bool show) { Guide::Show(SUB_HINT(Coin), show, true); }

#undef MAIN_HINT
#undef SUB_HINT

// The skill hints are looked up by hand, since two of them are images and need Of while the other
// two are plain objects.
void ShopBoardUseGuide::ShowSkillSelectWeaponType(bool show) {
    Guide::Show(skillWeapon ? Of(skillWeapon->SelectWeaponType) : nullptr, show, false);
}
void ShopBoardUseGuide::ShowSkillEquipOrBuy(bool show) {
    Guide::Show(skillWeapon ? Of(skillWeapon->EquipOrBuy) : nullptr, show, false);
}
void ShopBoardUseGuide::ShowSkillBuy(bool show) {
    Guide::Show(skillWeapon ? skillWeapon->buyObj.get() : nullptr, show, false);
}
void ShopBoardUseGuide::ShowSkillEquip(bool show) {
    Guide::Show(skillWeapon ? skillWeapon->equipObj.get() : nullptr, show, false);
}
void ShopBoardUseGuide::showSlide(bool show) {
    // The type needs its UI:: prefix because the member of the same name hides it inside this
    // class.
    if (UI::SelectWeaponUseGuide* g = SelectWeaponUseGuide.get()) g->Show(show);
}
void ShopBoardUseGuide::ShowSubweaponSlide(bool show) {
    if (UI::SelectWeaponUseGuide* g = SelectSubweaponUseGuide.get()) g->Show(show);
}
void ShopBoardUseGuide::ShowBack(bool show) { Guide::Show(Of(Back), show, true); }

void ShopBoardUseGuide::ClearAll() {
    if (MainWeapon) MainWeapon->ClearAll();
    if (Subweapon) Subweapon->ClearAll();
    if (skillWeapon) skillWeapon->ClearAll();
    // Fades the main-weapon slide hint. Back and the sub-weapon slide hint are not touched here
    // and keep their state.
    showSlide(false);
}

void ShopBoardUseGuide::DisableAll() {
    if (MainWeapon) MainWeapon->DisableAll();
    if (Subweapon) Subweapon->DisableAll();
    if (skillWeapon) skillWeapon->DisableAll();
    // Calls the slide guide directly, because showSlide(false) would fade the hint.
    if (UI::SelectWeaponUseGuide* g = SelectWeaponUseGuide.get()) g->DisableAll();
}

}  // namespace UI
