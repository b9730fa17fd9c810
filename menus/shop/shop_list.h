#pragma once
// The shop's item list and its three kinds of items. The list builds one item
// per row of the current tab from the tab's item template; an item draws its
// row's icon, its selection (tint, frames, scale) and its equipped marker, and
// reports a click on an item that is not selected.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_atlas.h"
#include "menus/showcase/showcase_types.h"
#include "ui/toolkit/base_list.h"

namespace GameClient {
class HeroData;
class SkillData;
class WeaponData;
}  // namespace GameClient

namespace UI {

// The selected icon's tint.
inline constexpr engine::Color kShopSelectTint{1, 0.65f, 0.11f, 1};

// What the items of every kind share: frames, the equipped marker, the click.
class ShopListItem : public BaseListItem, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::Image> Select;
    engine::Handle<engine::ui::Image> UnSelect;
    engine::Handle<engine::ui::Image> Tag;
    std::function<void(int)> Onclick;
    // Drawn as the selected item.
    bool SelectedNow = false;

    // Redraws the item for the board's tab and selected index.
    virtual void Draw(WeaponType tab, int selectIndex) = 0;

    bool handles(engine::ui::EventKind kind) const override { return kind == engine::ui::EventKind::PointerClick; }
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;
    // A click on an item that is not selected: the button sound and Onclick.
    virtual void OnPointerClick();

    static void describe(engine::TypeBuilder<ShopListItem>& t);

protected:
    // Frames, tint and marker; `scaled` is what grows to 1.2 when selected.
    void DrawSelection(engine::ui::Image* icon, engine::Transform& scaled, bool selected, bool equipped);
};

class SelectWeaponListItem : public ShopListItem {
public:
    engine::Handle<engine::ui::Image> weapon;
    std::int32_t WeaponID = 0;
    engine::ui::SpritePtr sprite;
    GameClient::WeaponData* Row = nullptr;

    void Draw(WeaponType tab, int selectIndex) override;

    static void describe(engine::TypeBuilder<SelectWeaponListItem>& t);
};

class SelectHeroListItem : public ShopListItem {
public:
    engine::Handle<engine::ui::Image> Hero;
    std::int32_t HeroID = 0;
    GameClient::HeroData* Row = nullptr;

    void Draw(WeaponType tab, int selectIndex) override;

    static void describe(engine::TypeBuilder<SelectHeroListItem>& t);
};

class SelectSkillWeaponListItem : public ShopListItem {
public:
    engine::Handle<engine::ui::Image> weapon;
    std::int32_t WeaponID = 0;
    engine::ui::SpritePtr sprite;
    GameClient::SkillData* Row = nullptr;

    void Draw(WeaponType tab, int selectIndex) override;

    static void describe(engine::TypeBuilder<SelectSkillWeaponListItem>& t);
};

// The row an item is built from.
struct ShopRow {
    WeaponType tab = WeaponType::MainWeapon;
    GameClient::WeaponData* weapon = nullptr;
    GameClient::SkillData* skill = nullptr;
    GameClient::HeroData* hero = nullptr;
};

class SelectWeapon : public BaseList {
public:
    std::shared_ptr<engine::Template> SkillPrefab;
    std::shared_ptr<engine::Template> HeroPrefab;
    engine::Handle<engine::ui::GridLayoutGroup> gridLayout;
    engine::Vector3 position;
    // The list's arrow buttons, bound to BtnLeft and BtnRight when created.
    engine::Handle<engine::ui::Button> LeftArrow, RightArrow;

    // One item of the row's tab (a ShopRow); null for another tab or without a template.
    BaseListItem* AddListItem(const std::any& data, int index) override;
    // The horizontal scroll position by -0.25 / +0.25.
    void BtnLeft();
    void BtnRight();

    static void describe(engine::TypeBuilder<SelectWeapon>& t);

protected:
    void on_create() override;
    void on_disable() override;
};

}  // namespace UI
