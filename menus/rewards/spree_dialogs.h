#pragma once
// The bundle offer shown at a bundle show point (dialog Spree) and the dialog
// listing what a bought bundle gave (dialog BuySpreeSuccess).
//
// The offer shows the show point's free bundle first, when it has one, else
// its paid bundle; once the free bundle is taken or closed, the paid bundle is
// offered in its place unless it is a once-only bundle already bought. When
// the offer closes over a level, the level resumes. A paid bundle's payment
// that fails or is cancelled shows the offer again, to retry or close.
//
// Timed steps run on real time: the level behind the offer is paused.
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "menus/pay/purchases.h"
#include "services/spree/spree_data.h"

namespace UI {

class SpreeDialog : public engine::Component {
public:
    static SpreeDialog* Ins() { return ins_.get(); }

    // The visible body, carrying the dialog animation.
    engine::Handle<engine::Object> Dialog;
    engine::Handle<engine::ui::Text> Title;
    engine::Handle<engine::ui::Text> BtnName;
    std::vector<engine::Handle<engine::ui::Image>> RewardImg;
    std::vector<engine::Handle<engine::ui::Text>> RewardName;
    std::vector<engine::Handle<engine::ui::Text>> RewardAmount;
    // The buy and close controls.
    engine::Handle<engine::ui::Button> Buy;
    engine::Handle<engine::ui::Button> Close;

    std::optional<GameClient::SpreeShowInfo> currentShowInfo;
    GameClient::SpreeData* data = nullptr;

    void SetSpreeData();
    void OnBuy();
    void OnCancel();
    // After a grant: the paid follow-up offer, or the dialog closes.
    void OnGetRewardConfirm();
    // Closes the dialog after `time` seconds (resuming the level under it).
    void DelayClose(float time);
    bool Busy() const { return busy_.Busy(); }

    static void describe(engine::TypeBuilder<SpreeDialog>& t) {
        t.field("Dialog", &SpreeDialog::Dialog)
            .field("Title", &SpreeDialog::Title)
            .field("BtnName", &SpreeDialog::BtnName)
            .field("RewardImg", &SpreeDialog::RewardImg)
            .field("RewardName", &SpreeDialog::RewardName)
            .field("RewardAmount", &SpreeDialog::RewardAmount)
            .field("Buy", &SpreeDialog::Buy)
            .field("Close", &SpreeDialog::Close);
    }

protected:
    void on_create() override;
    void on_enable() override;
    void on_destroy() override;

private:
    engine::Routine AutoBuy();
    engine::Routine DelayCloseRoutine(float time);
    // The show point's paid bundle, null when none.
    GameClient::SpreeData* PaidBundle() const;
    bool IsFree(const GameClient::SpreeData* spree) const;
    // The paid bundle exists and may still be bought.
    bool PaidOnOffer() const;
    void ShowBody(bool show);
    // Closes the dialog; over a level, the level resumes.
    void CloseAndResume();

    PurchaseBusy busy_;
    static inline engine::Handle<SpreeDialog> ins_;
};

class BuySpreeSuccessDialog : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::Image>> RewardImg;
    std::vector<engine::Handle<engine::ui::Text>> RewardName;
    std::vector<engine::Handle<engine::ui::Text>> RewardAmount;
    std::vector<GameClient::AwardItem> data;

    static void describe(engine::TypeBuilder<BuySpreeSuccessDialog>& t) {
        t.field("RewardImg", &BuySpreeSuccessDialog::RewardImg)
            .field("RewardName", &BuySpreeSuccessDialog::RewardName)
            .field("RewardAmount", &BuySpreeSuccessDialog::RewardAmount);
    }

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace UI
