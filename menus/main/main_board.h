#pragma once
// The main board of the main menu: the adventure, survival and setting tabs
// with their panels, the launch of a story level or a survival run (the only
// road from the menu into level play), the language switch that restarts the
// menu, and the rate, redeem-code and video-reward entries.
//
// One board at a time (Instance). While isEnterGame is set (from creation to
// the end of the client's start-up), showing the board reports no bundle show
// point; every later showing reports MainMenu.
#include <cstdint>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace UI {

// The tabs of the main board (their values are stored in templates).
enum class MainButtonType : std::int32_t { adventure = 0, survive = 1, shop = 2, setting = 3 };

class Adventure;
class Survival;
class Setting;

class MainBoard : public engine::Component {
public:
    static MainBoard* Instance() { return instance_.get(); }

    // The selected tab; adventure at creation and whenever the board is hidden.
    MainButtonType CurrentType = MainButtonType::adventure;
    engine::Handle<UI::Adventure> Adventure;
    engine::Handle<UI::Setting> Setting;
    engine::Handle<UI::Survival> Survival;
    bool isEnterGame = true;
    // Visible exactly while the client's isDisplayRate is set.
    engine::Handle<engine::Object> rateObj;
    engine::Handle<engine::ui::ToggleGroup> toggleGroup;
    // The language toggles; each toggle's object is named after its language.
    engine::Handle<engine::ui::Toggle> zh, zht, en;
    // The redeem-code entry, shown while the configuration's SupportCDKey is on.
    engine::Handle<engine::Object> goCDK;
    engine::Handle<engine::ui::Text> txtVideoColdTime;
    // The video-reward entry's button (bound to WatchVideo).
    engine::Handle<engine::ui::Button> videoButton;

    // Launches the selected tab's game (adventure: the saved story level;
    // survive: the chosen survival map); other tabs do nothing.
    void StartGame();
    // Shows the panels of CurrentType and sets the language toggles.
    void UpdateBoardInfo();
    void UpdateRedeemShow();
    void SelectLeft();
    void SelectRight();
    // Stores the chosen language and restarts the menu scene with a new client.
    void BtnChangeLang();
    // The video-reward entry: a rewarded video, whose completion grants
    // ModAds::WatchVideoReward diamonds at the board's next frame.
    void WatchVideo();

    // Raised by the language switch before the client and the UI root go; the
    // shop clears its cache of preview objects here.
    static engine::Event<void()>& OnLanguageSwitch();

    static void describe(engine::TypeBuilder<MainBoard>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;
    void on_destroy() override;

private:
    engine::Object* Panel(MainButtonType type) const;
    void HidePanel(MainButtonType type);
    void ShowPanel(MainButtonType type, bool show);

    // The configuration's change event while the board shows: released with
    // the board (or when it hides), so switches never pile listeners up.
    engine::Subscription configChange_;
    std::vector<engine::Subscription> bindings_;
    // Set by a finished video; the next frame grants the reward.
    bool videoWatched_ = false;
    static inline engine::Handle<MainBoard> instance_;
};

}  // namespace UI
