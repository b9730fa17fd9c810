#pragma once
// Rewards bought with diamonds or a rewarded video: the survival surprise box,
// the hero unlock and the free weapon upgrade offered by the detail boards,
// and the main menu's diamonds for a video.
//
// A video's completion only sets isRefresh; the next frame grants the reward,
// so no grant runs inside a host callback, and each completion grants once.
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace UI {

enum class SurpriseBoxType : std::int32_t { HP = 1, Atk = 2, HpLimitUP = 3 };

// The surprise box between survival waves: a random bonus for 200 diamonds or a video.
class SurpriseBoxDialog : public engine::Component {
public:
    static constexpr std::int32_t DIAMOND_COST = 200;

    engine::Handle<engine::ui::Image> imgIcon;
    engine::Handle<engine::ui::Text> txtDes;
    engine::Handle<engine::ui::Text> txtCost;
    engine::Handle<engine::ui::Button> Cost;
    engine::Handle<engine::ui::Button> Ads;
    SurpriseBoxType boxType = SurpriseBoxType::HP;
    // Set by a watched video; the next frame grants.
    bool isRefresh = false;

    // Draws the box's kind and shows it (at creation).
    void ShowReward();
    void BtnCost();
    void BtnAds();
    void GetReward();

    static void describe(engine::TypeBuilder<SurpriseBoxDialog>& t) {
        t.field("imgIcon", &SurpriseBoxDialog::imgIcon)
            .field("txtDes", &SurpriseBoxDialog::txtDes)
            .field("txtCost", &SurpriseBoxDialog::txtCost)
            .field("Cost", &SurpriseBoxDialog::Cost)
            .field("Ads", &SurpriseBoxDialog::Ads);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    // One grant per opening: a second press or a late video finds it spent.
    bool granted_ = false;
};

// The base of the two video-or-diamond dialogs: Action is what the opener
// grants (set right after opening), run once per opening.
class VideoRewardDialog : public engine::Component {
public:
    std::function<void()> Action;
    bool isRefresh = false;
    engine::Handle<engine::ui::Button> Ads;

    void BtnAds();
    // Runs Action (when set) and refreshes the HUD.
    void GetReward();

    static void describe(engine::TypeBuilder<VideoRewardDialog>& t) { t.field("Ads", &VideoRewardDialog::Ads); }

protected:
    void on_create() override;
    void on_enable() override { granted_ = false; }
    // The opening is over: its action goes (the next opener sets its own).
    void on_disable() override {
        Action = nullptr;
        isRefresh = false;
    }
    void on_update() override;
    void CloseSelf();

    bool granted_ = false;
};

class AdUnlockHeroDialog : public VideoRewardDialog {
public:
    static constexpr std::int32_t DIAMOND_COST = 200;
    static AdUnlockHeroDialog* Ins() { return ins_.get(); }

    engine::Handle<engine::ui::Button> Cost;
    void BtnCost();

    static void describe(engine::TypeBuilder<AdUnlockHeroDialog>& t) {
        t.base<VideoRewardDialog>().field("Cost", &AdUnlockHeroDialog::Cost);
    }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline engine::Handle<AdUnlockHeroDialog> ins_;
};

class FreeUpWeaponDialog : public VideoRewardDialog {
public:
    static FreeUpWeaponDialog* Ins() { return ins_.get(); }
    static void describe(engine::TypeBuilder<FreeUpWeaponDialog>& t) { t.base<VideoRewardDialog>(); }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline engine::Handle<FreeUpWeaponDialog> ins_;
};

// The main menu's video for diamonds (BtnWatchVideo on the menu, BtnWatchVideoOk
// in the WatchVideo dialog, which it closes after the grant).
class BtnWatchVideo : public engine::Component {
public:
    bool isRefresh = false;
    void onClick();

protected:
    void on_start() override;
    void on_update() override;
    virtual bool ClosesDialog() const { return false; }
};

class BtnWatchVideoOk : public BtnWatchVideo {
protected:
    bool ClosesDialog() const override { return true; }
};

class WatchVideoDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Text> tipText;
    static void describe(engine::TypeBuilder<WatchVideoDialog>& t) { t.field("tipText", &WatchVideoDialog::tipText); }

protected:
    void on_enable() override;
};

}  // namespace UI
