/*
 * Builds and draws the items of the shop's scrolling list. SelectWeapon::AddListItem turns one
 * ShopRow into an item made from its tab's template, hands it the data row and draws it
 * unselected; later Draw calls compare the item's Index with the selected index. A click passes
 * from the item through Onclick to the list's OnListItemClick, and the item's look changes only
 * when it is drawn again. Items keep plain pointers to their data rows, so the rows have to
 * outlive them.
 */
#include "menus/shop/shop_list.h"

#include <algorithm>
#include <string>

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/hero_info.h"
#include "client/data/skill_data.h"
#include "client/data/skill_info.h"
#include "client/data/weapon_data.h"
#include "client/data/weapon_info.h"
#include "client/player/player_info.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/shop/shop_common.h"

namespace UI {

void ShopListItem::on_event(engine::ui::EventKind kind, engine::ui::PointerEventData&) {
    if (kind == engine::ui::EventKind::PointerClick) OnPointerClick();
}

void ShopListItem::OnPointerClick() {
    // The flag is the one left by the last DrawSelection, so clicking the selected item makes no
    // sound and reports nothing, while two clicks before a redraw are both reported.
    if (!SelectedNow) {
        Shop::Play(AudioName::Audio_CommonButton);
        if (Onclick) Onclick(Index);
    }
}

// Besides the look, this sets the flag that OnPointerClick tests. Each image may be missing. The
// scale is assigned, not multiplied, so drawing a selected item twice still leaves it at 1.2.
void ShopListItem::DrawSelection(engine::ui::Image* icon, engine::Transform& scaled, bool selected, bool equipped) {
    SelectedNow = selected;
    const engine::Color tint = selected ? kShopSelectTint : engine::Color::white();
    if (icon) icon->set_color(tint);
    if (engine::ui::Image* s = Select.get()) s->object().set_active(selected);
    if (engine::ui::Image* u = UnSelect.get()) u->object().set_active(!selected);
    const float scale = selected ? 1.2f : 1.0f;
    scaled.set_local_scale({scale, scale, scale});
    if (engine::ui::Image* tag = Tag.get()) {
        tag->object().set_active(equipped);
        if (equipped) tag->set_color(tint);
    }
}

void SelectWeaponListItem::Draw(WeaponType tab, int selectIndex) {
    // A draw for another tab leaves the item as it was, SelectedNow included.
    if (tab != WeaponType::MainWeapon || !Row) return;
    const bool selected = Index == selectIndex;
    // A main weapon changes its sprite as well as its tint: ID 7 uses
    // Icon_ShopBoard_MainWeaponSelect_7 when selected and Icon_ShopBoard_MainWeapon_7 otherwise.
    const std::string name = (selected ? "Icon_ShopBoard_MainWeaponSelect_" : "Icon_ShopBoard_MainWeapon_") +
                             std::to_string(WeaponID);
    engine::ui::Image* icon = weapon.get();
    Shop::SetSprite(icon, "Atlas_Game", name);
    if (icon) sprite = icon->sprite();
    const bool equipped = Row->MyWeaponInfo && Row->MyWeaponInfo->Equiped();
    // Only the icon grows here, while hero and skill items grow as a whole; without an icon the
    // item itself is scaled.
    DrawSelection(icon, icon ? icon->transform() : transform(), selected, equipped);
}

void SelectHeroListItem::Draw(WeaponType, int selectIndex) {
    if (!Row) return;
    const bool selected = Index == selectIndex;
    engine::ui::Image* icon = Hero.get();
    Shop::SetSprite(icon, "Atlas_Game", "Icon_Hero_Store_" + std::to_string(HeroID));
    const GameClient::PlayerInfo* player = GameClient::Client::Player();
    // A hero counts as equipped when the player's main hero points at this very row, so the
    // comparison is by address, not by ID.
    const bool equipped = player && player->MainHeroInfo && player->MainHeroInfo->Data == Row;
    DrawSelection(icon, transform(), selected, equipped);
}

void SelectSkillWeaponListItem::Draw(WeaponType tab, int selectIndex) {
    // Sub-weapons and skill weapons share this item class, so both tabs are accepted.
    if ((tab != WeaponType::SecondaryWeapans && tab != WeaponType::Implement) || !Row) return;
    const bool selected = Index == selectIndex;
    engine::ui::Image* icon = weapon.get();
    Shop::SetSprite(icon, "Atlas_Game", "Icon_Skill_" + std::to_string(WeaponID));
    if (icon) sprite = icon->sprite();
    const bool equipped = Row->MySkillInfo && Row->MySkillInfo->Equiped();
    DrawSelection(icon, transform(), selected, equipped);
}

void ShopListItem::describe(engine::TypeBuilder<ShopListItem>& t) {
    t.field("Select", &ShopListItem::Select).field("UnSelect", &ShopListItem::UnSelect).field("Tag", &ShopListItem::Tag);
}

void SelectWeaponListItem::describe(engine::TypeBuilder<SelectWeaponListItem>& t) {
    t.base<ShopListItem>().field("weapon", &SelectWeaponListItem::weapon);
}

void SelectHeroListItem::describe(engine::TypeBuilder<SelectHeroListItem>& t) {
    t.base<ShopListItem>().field("Hero", &SelectHeroListItem::Hero);
}

void SelectSkillWeaponListItem::describe(engine::TypeBuilder<SelectSkillWeaponListItem>& t) {
    t.base<ShopListItem>().field("weapon", &SelectSkillWeaponListItem::weapon);
}

void SelectWeapon::describe(engine::TypeBuilder<SelectWeapon>& t) {
    t.base<BaseList>()
        .field("SkillPrefab", &SelectWeapon::SkillPrefab)
        .field("HeroPrefab", &SelectWeapon::HeroPrefab)
        .field("gridLayout", &SelectWeapon::gridLayout)
        .field("LeftArrow", &SelectWeapon::LeftArrow)
        .field("RightArrow", &SelectWeapon::RightArrow);
}

void SelectWeapon::on_create() {
    // Remembers where the list stood when created; on_disable puts it back there, so a shift made
    // while it was shown does not carry over to the next opening.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform())) {
        const engine::Vector2 p = rect->anchored_position();
        position = {p.x, p.y, 0};
    }
    // The button callbacks hold a handle instead of this, so a click that comes after the list is
    // gone does nothing.
    const engine::Handle<SelectWeapon> self(this);
    if (engine::ui::Button* left = LeftArrow.get())
        left->on_click.add([self] {
            if (SelectWeapon* list = self.get()) list->BtnLeft();
        });
    if (engine::ui::Button* right = RightArrow.get())
        right->on_click.add([self] {
            if (SelectWeapon* list = self.get()) list->BtnRight();
        });
}

void SelectWeapon::on_disable() {
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform()))
        rect->set_anchored_position({position.x, position.y});
}

BaseListItem* SelectWeapon::AddListItem(const std::any& data, int index) {
    // The pointer form of any_cast gives null for a value of another type instead of throwing,
    // which leads to the null return below.
    const ShopRow* row = std::any_cast<ShopRow>(&data);
    engine::ui::ScrollRect* scroll = ScrollRect.get();
    engine::Transform* content = scroll ? scroll->content.get() : nullptr;
    if (!row || !content) return nullptr;
    std::shared_ptr<engine::Template> source;
    engine::Vector2 spacing, cell;
    switch (row->tab) {
        case WeaponType::MainWeapon:
            source = Prefab;
            spacing = {0, 0};
            cell = {130, 120};
            break;
        case WeaponType::SecondaryWeapans:
        case WeaponType::Implement:
            source = SkillPrefab;
            spacing = {30, 0};
            cell = {100, 90};
            break;
        case WeaponType::Hero:
            source = HeroPrefab;
            spacing = {30, 0};
            cell = {100, 90};
            break;
        default: return nullptr;
    }
    // The grid is shared by the whole list, so the last item added decides spacing and cell size
    // for all of them; one list should hold rows of one tab.
    if (engine::ui::GridLayoutGroup* grid = gridLayout.get()) {
        grid->spacing = spacing;
        grid->cell_size = cell;
    }
    if (!source) return nullptr;
    engine::InstantiateOptions options;
    options.parent = content;
    engine::Object& made = world().instantiate(*source, options);
    made.transform().set_local_scale({1, 1, 1});
    made.transform().set_local_position({0, 0, 0});
    ShopListItem* item = made.get_component<ShopListItem>();
    if (!item) return nullptr;
    item->Index = index;
    engine::Handle<SelectWeapon> self(this);
    item->Onclick = [self](int i) {
        if (SelectWeapon* list = self.get(); list && list->OnListItemClick) list->OnListItemClick(i);
    };
    // Named by row, so that scripts and logs can tell the items apart.
    const std::int32_t id = row->weapon ? row->weapon->ID : row->skill ? row->skill->ID : row->hero ? row->hero->ID : 0;
    // The first pointer that is set wins, in the order weapon, skill, hero: a skill row with ID 12
    // gives Item12, and a row with no pointer gives Item0.
    made.set_name("Item" + std::to_string(id));
    // The item's class comes from the template and the pointer from the row. Both must agree, or
    // Row stays null and Draw returns without drawing.
    if (auto* w = dynamic_cast<SelectWeaponListItem*>(item); w && row->weapon) {
        w->WeaponID = row->weapon->ID;
        w->Row = row->weapon;
    } else if (auto* s = dynamic_cast<SelectSkillWeaponListItem*>(item); s && row->skill) {
        s->WeaponID = row->skill->ID;
        s->Row = row->skill;
    } else if (auto* h = dynamic_cast<SelectHeroListItem*>(item); h && row->hero) {
        h->HeroID = row->hero->ID;
        h->Row = row->hero;
    }
    // Must follow the assignment of Row, which Draw needs. No item has index -1, so the new item
    // starts unselected.
    item->Draw(row->tab, -1);
    return item;
}

void SelectWeapon::BtnLeft() {
    // Steps from the current position: at 0.5 it asks for 0.25. The sum is passed on unclamped, so
    // 0.1 becomes -0.15.
    if (engine::ui::ScrollRect* scroll = ScrollRect.get()) SetHorizontalValue(scroll->normalized_position().x - 0.25f);
}

void SelectWeapon::BtnRight() {
    if (engine::ui::ScrollRect* scroll = ScrollRect.get()) SetHorizontalValue(scroll->normalized_position().x + 0.25f);
}

}  // namespace UI
