#pragma once
// The tutorial hint pictures over the HUD (loaded as the help overlay
// "GameUseGuide"): joystick, arrow, roll, attack, HUD, shop and sub-weapon
// hints, each with a fade controller that fades it out. The arrow hint rides on
// the HUD's first screen-edge arrow. One instance at a time.
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace UI {

class GameBoardUseGuide : public engine::Component {
public:
    static GameBoardUseGuide* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Image> joyStick, Arrow, Roll, Attack, HUD, Subweapon;
    engine::Handle<engine::ui::Text> Shop;
    engine::Handle<engine::ui::RectTransform> target;
    engine::Vector2 ArrowPosition;

    void ShowJoyStick(bool show);
    void ShowArrow();
    void HideArrow();
    void ShowRoll(bool show);
    void ShowAttack(bool show);
    void ShowHUD(bool show);
    void ShowSubWeapon(bool show);
    void ShowShop(float x, float y);
    void HideShop();
    void ClearAll();
    void DisableAll();

    // Whether the set is drawn: the HUD is the screen on top, or there is no screen stack.
    bool Drawn() const;

    static void describe(engine::TypeBuilder<GameBoardUseGuide>& t);

protected:
    void on_create() override;
    void on_update() override;

private:
    // The set's own group, faded to nothing while the HUD is covered.
    engine::Handle<engine::ui::CanvasGroup> cover_;
    static inline engine::Handle<GameBoardUseGuide> ins_;
};

}  // namespace UI
