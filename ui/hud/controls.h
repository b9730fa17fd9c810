#pragma once
// The on-screen controls of the in-level HUD: the attack button (its pointer
// down and up feed the touch input controller and the tutorial), the skill
// buttons with cool-down cover, item count and the video offer for more items,
// the roll button, the auto-fire toggle, and the click-through areas of guide
// overlays. Heroes are addressed as in the control facade: -1 is the main hero.
#include <functional>
#include <memory>
#include <string>

#include "client/data/data_enums.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_handler.h"

namespace engine {
template <class T>
class TypeBuilder;
class Object;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine
namespace GameClient {
class SkillInfo;
}

namespace UI {

class AttackButton : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Event<void()> OnAttackDown;
    engine::Event<void()> OnAttackUp;
    // An extra hook after OnAttackDown (nothing in the game sets it).
    std::function<void()> OnAttackBtnDown;

    void OnPointerDown();
    void OnPointerUp();

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;
    static void describe(engine::TypeBuilder<AttackButton>&) {}
};

// What a skill button shows and uses of one of the hero's skill slots.
struct SkillButtonSlot {
    // Sprite name in Atlas_Game.
    std::string Icon;
    // The owned record (count, use, video grant) and its row's id, name and type.
    std::shared_ptr<GameClient::SkillInfo> SkillInfo;
    int SkillUseIndex = 0;
    // The slot is cooling down, and the fraction of the cool-down left.
    std::function<bool()> IsCD;
    std::function<float()> CDFraction;
    // Starts the skill on the main hero (the control facade's skill use).
    std::function<void()> Cast;

    GameClient::SkillType Type() const;
};

class SkillButton : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Icon, Mask, Shadow;
    engine::Handle<engine::ui::Text> Number, Price;
    engine::Handle<engine::Object> goAdd;  // optional
    // Raised when a sub-weapon press is accepted, before the count is read.
    engine::Event<void()> OnButton;
    int SkillIndex = 0;
    engine::Handle<engine::ui::Button> skillButton;
    std::shared_ptr<SkillButtonSlot> slot;
    bool isRefresh = false;

    void InitSkillButton(std::shared_ptr<SkillButtonSlot> binding);
    void UpdateButtonInfo();
    void OnButtonClick();
    void AdsGetProp();
    void GetReward();

    // Whether the main hero can take a press now (present, not rolling, not busy
    // with a skill); the slot's own cool-down is checked beside it.
    static bool HeroCanAct();

    static void describe(engine::TypeBuilder<SkillButton>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    engine::Subscription click_;
};

class RollButton : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::Image> CDMask;

    void OnPointerClick();

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;
    static void describe(engine::TypeBuilder<RollButton>& t);

protected:
    void on_update() override;
};

class AutoAttackToggle : public engine::Component {
public:
    void OnValueChanged(bool on);
    static void describe(engine::TypeBuilder<AutoAttackToggle>&) {}

protected:
    void on_start() override;

private:
    engine::Subscription changed_;
};

// The clickable hole of a click guide: a click reaches every button under it.
class TouchArea : public engine::Component, public engine::ui::EventHandler {
public:
    void OnPointerClick(const engine::ui::PointerEventData& data);

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;
    static void describe(engine::TypeBuilder<TouchArea>&) {}
};

// A click area that stays clickable inside a disabled overlay and hands the
// click to the click handlers under it.
class TutorialArea : public engine::Component, public engine::ui::EventHandler {
public:
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    std::function<void()> OnClick;

    void OnPointerClick(engine::ui::PointerEventData& data);

    bool handles(engine::ui::EventKind kind) const override;
    void on_event(engine::ui::EventKind kind, engine::ui::PointerEventData& data) override;
    static void describe(engine::TypeBuilder<TutorialArea>&) {}

protected:
    void on_create() override;
};

// Ties a skill button to the tutorial hint set: hints clear when it goes.
class GameBoardTutor : public engine::Component {
public:
    engine::Handle<SkillButton> skillButton;
    static void describe(engine::TypeBuilder<GameBoardTutor>& t);

protected:
    void on_create() override;
    void on_disable() override;

private:
    engine::Subscription pressed_;
};

}  // namespace UI
