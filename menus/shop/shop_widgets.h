#pragma once
// The shop board's companions: the tab buttons and their column, the header
// counts, the opening animation, the back button and the rising tip of the
// sub-weapon board.
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/event_handler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/showcase/showcase_types.h"

namespace UI {

class PositionChangeAnimation;

// A tab button: selects its tab on a click; its SelectImage shows while its tab is current.
class ShopEquipBoardWeaponType : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::Image> SelectImage;
    WeaponType type = WeaponType::MainWeapon;

    void OnPointerClick();
    bool handles(engine::ui::EventKind kind) const override { return kind == engine::ui::EventKind::PointerClick; }
    void on_event(engine::ui::EventKind, engine::ui::PointerEventData&) override { OnPointerClick(); }

    static void describe(engine::TypeBuilder<ShopEquipBoardWeaponType>& t) {
        // "type" names the component in a template: the field is read as "Type".
        t.field("SelectImage", &ShopEquipBoardWeaponType::SelectImage).field("Type", &ShopEquipBoardWeaponType::type);
    }

protected:
    void on_update() override;
};

// The tab column: back at its first place when hidden.
class ShopBoardWeaponType : public engine::Component {
public:
    engine::Vector3 position;

protected:
    void on_create() override;
    void on_disable() override;
};

// The header counts of coins and diamonds.
class ShopTopBoard : public engine::Component {
public:
    static ShopTopBoard* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Text> Coin;
    engine::Handle<engine::ui::Text> Demaind;

    void UpdateInfo();

    static void describe(engine::TypeBuilder<ShopTopBoard>& t) {
        t.field("Coin", &ShopTopBoard::Coin).field("Demaind", &ShopTopBoard::Demaind);
    }

protected:
    void on_create() override { ins_ = this; }
    void on_enable() override { UpdateInfo(); }
    void on_destroy() override {
        if (ins_.get() == this) ins_ = nullptr;
    }

private:
    static inline engine::Handle<ShopTopBoard> ins_;
};

// The board's opening: the background grows in from 1.5 and fades in from
// 0.4 over 0.5 s; then the weapon board, the tab column and the list slide in.
class ShopAnimation : public engine::Component {
public:
    engine::Handle<engine::Object> Background;
    engine::Handle<engine::Object> WeaponDetail;
    engine::Handle<engine::Object> SkillWeaponDetail;
    engine::Handle<engine::Object> SubWeaponDetail;
    engine::Handle<engine::Object> weaponType;
    engine::Handle<engine::Object> Selection;

    static constexpr float kOpenSeconds = 0.5f;

    static void describe(engine::TypeBuilder<ShopAnimation>& t) {
        t.field("Background", &ShopAnimation::Background)
            .field("WeaponDetail", &ShopAnimation::WeaponDetail)
            .field("SkillWeaponDetail", &ShopAnimation::SkillWeaponDetail)
            .field("SubWeaponDetail", &ShopAnimation::SubWeaponDetail)
            .field("weaponType", &ShopAnimation::weaponType)
            .field("Selection", &ShopAnimation::Selection);
    }

protected:
    void on_enable() override;
    void on_update() override;

private:
    float elapsed_ = -1;
};

class ShopBack : public engine::Component, public engine::ui::EventHandler {
public:
    void OnPointerClick();
    bool handles(engine::ui::EventKind kind) const override { return kind == engine::ui::EventKind::PointerClick; }
    void on_event(engine::ui::EventKind, engine::ui::PointerEventData&) override { OnPointerClick(); }
};

// A tip text that rises and fades for `time` seconds, then hides its object.
class SubWeaponEquipTip : public engine::Component {
public:
    float time = 1.5f;
    engine::Handle<engine::ui::Text> Tip;
    float timer = 0;
    engine::Color color = engine::Color::white();
    engine::Vector2 OrignPos;

    static void describe(engine::TypeBuilder<SubWeaponEquipTip>& t) {
        t.field("time", &SubWeaponEquipTip::time).field("Tip", &SubWeaponEquipTip::Tip);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
};

}  // namespace UI
