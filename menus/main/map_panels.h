#pragma once
// The panels of the main board's tabs: the story-map panel (always the map of
// the saved progress), the survival-map panel (browsed with two arrows), the
// panels' show and hide tweens, the tab highlight bar and the dark cover of
// entries still locked.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "menus/main/main_board.h"

namespace GameClient {
class MapData;
}

namespace UI {

// The story-map panel. ShowList holds one picture (a sprite path) per map, in
// the map table's order; a map without a picture shows the first one.
class Adventure : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Chapter;
    engine::Handle<engine::ui::Image> show;
    engine::Handle<engine::ui::Text> Description;
    engine::Handle<engine::ui::Button> mainButton;
    std::vector<std::string> ShowList;
    std::vector<GameClient::MapData*> Maps;
    // The id of the map shown.
    std::int32_t CurrentMap = 0;
    std::map<std::int32_t, std::string> MapSpriteDic;

    // Refreshes the panel one frame later.
    void UpdateBoardInfo();
    // Gives the panel's main button the gamepad focus.
    void ActiveButton();

    static void describe(engine::TypeBuilder<Adventure>& t) {
        t.field("Chapter", &Adventure::Chapter)
            .field("show", &Adventure::show)
            .field("Description", &Adventure::Description)
            .field("mainButton", &Adventure::mainButton)
            .field("ShowList", &Adventure::ShowList);
    }

protected:
    void on_create() override;
    void on_enable() override { UpdateBoardInfo(); }
    void on_disable() override { cancel_all_calls(); }

private:
    void Refresh();
};

// The survival-map panel: CurrentMap is an index into Maps; ShowList holds
// the pictures by that index (beyond the list: the first picture).
class Survival : public engine::Component {
public:
    engine::Handle<engine::ui::Button> LeftButton, RightButton, mainButton;
    engine::Handle<engine::ui::Text> Description;
    engine::Handle<engine::ui::Image> show;
    engine::Handle<engine::ui::Text> Chapter;
    std::vector<std::string> ShowList;
    std::vector<GameClient::MapData*> Maps;
    std::int32_t CurrentMap = 0;

    void UpdateBoardInfo();
    void GotoLeft();
    void GotoRight();
    void LeftButtonClick() { GotoLeft(); }
    void RightButtonClick() { GotoRight(); }
    // Gives the main button the gamepad focus and makes it the first selected object.
    void ActiveButton();

    static void describe(engine::TypeBuilder<Survival>& t) {
        t.field("LeftButton", &Survival::LeftButton)
            .field("RightButton", &Survival::RightButton)
            .field("mainButton", &Survival::mainButton)
            .field("Description", &Survival::Description)
            .field("show", &Survival::show)
            .field("Chapter", &Survival::Chapter)
            .field("ShowList", &Survival::ShowList);
    }

protected:
    void on_create() override;
    void on_enable() override { UpdateBoardInfo(); }
    void on_disable() override { cancel_all_calls(); }

private:
    void Refresh();
    engine::Subscription left_, right_;
};

// The show and hide tweens of a tab panel. Showing: from scale 0.5 and opacity
// 0.4 to scale 1 (0.5 s) and opacity 1 (1 s). Hiding: to scale 1.5 and opacity
// 0.01 (0.5 s); at the end the panel stays (back to scale 1, opacity 1 in 1 s)
// only when its tab is the board's selected one by then, else it is switched off.
class BoardAnimation : public engine::Component {
public:
    MainButtonType Type = MainButtonType::adventure;

    void StartAnimation();
    void EndAnimation();

    static void describe(engine::TypeBuilder<BoardAnimation>& t) { t.field("Type", &BoardAnimation::Type); }

protected:
    void on_enable() override { StartAnimation(); }
    void on_disable() override;

private:
    void SetAlpha(float alpha);
    void Kill();
    void Restore();
    engine::Tween scale_, fade_;
};

// The tab highlight: its image sits at (0, -150 x the selected tab).
class ProgressBar : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Image;

    static void describe(engine::TypeBuilder<ProgressBar>& t) { t.field("Image", &ProgressBar::Image); }

protected:
    void on_update() override;
};

enum class HideShadowType : std::int32_t { level = 0, PassLevel = 1 };

// The dark cover of an entry not yet unlocked: once the player's level (level)
// or current level id (PassLevel) is above Level, or the current level is
// Level and has been passed, the button becomes interactable and the cover
// (with what lies on it) goes. Otherwise the template's state stays.
class SurviveBoardShowShadow : public engine::Component {
public:
    HideShadowType type = HideShadowType::level;
    engine::Handle<engine::ui::Image> Shadow;
    std::int32_t Level = 0;

    static void describe(engine::TypeBuilder<SurviveBoardShowShadow>& t) {
        // In templates "ShadowType" (a component's "type" names the component).
        t.field("ShadowType", &SurviveBoardShowShadow::type)
            .field("Shadow", &SurviveBoardShowShadow::Shadow)
            .field("Level", &SurviveBoardShowShadow::Level);
    }

protected:
    void on_enable() override;
};

}  // namespace UI
