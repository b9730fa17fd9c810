#pragma once
// The fading notices, the common message dialog and the reward line.
#include <string>
#include <vector>

#include "client/data/item_data.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace UI {

// The notice tip (tip type Notice): shows UIInfo.TipDialogTxt when switched
// on, opaque for 1.5 s, fading over its last second; then switches off.
class TipDialog : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.5f;
    engine::Handle<engine::ui::Text> tipText;
    float showTime = kShowSeconds;
    engine::Color icolor = engine::Color::white();

    void SetText(const std::string& text);

    static void describe(engine::TypeBuilder<TipDialog>& t) { t.field("tipText", &TipDialog::tipText); }

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;
};

// A tip that fades its graphic and texts out over its last second of ShowTime.
class Tip : public engine::Component {
public:
    engine::Handle<engine::ui::Graphic> obj;
    float ShowTime = 2.5f;
    engine::Color Icolor = engine::Color::white();
    engine::Color childColor = engine::Color::white();
    std::vector<engine::Handle<engine::ui::Text>> childs;
    float time = 0;

    // Restarts the time and puts the text into the first text.
    void UpdateContent(const std::string& text);

    static void describe(engine::TypeBuilder<Tip>& t) {
        t.field("obj", &Tip::obj)
            .field("ShowTime", &Tip::ShowTime)
            .field("Icolor", &Tip::Icolor)
            .field("childColor", &Tip::childColor)
            .field("childs", &Tip::childs);
    }

protected:
    void on_enable() override;
    void on_update() override;

private:
    engine::Color OriginalChildColor, OriginalColor;
};

// Fades any graphics out over the last second of ShowTime.
class StoryShow : public engine::Component {
public:
    float ShowTime = 2.5f;
    engine::Color childColor = engine::Color::white();
    std::vector<engine::Handle<engine::ui::Graphic>> childs;
    float time = 0;

    void UpdateContent(const std::string&) { time = ShowTime; }

    static void describe(engine::TypeBuilder<StoryShow>& t) {
        t.field("ShowTime", &StoryShow::ShowTime)
            .field("childColor", &StoryShow::childColor)
            .field("childs", &StoryShow::childs);
    }

protected:
    void on_enable() override;
    void on_update() override;

private:
    engine::Color OriginalChildColor;
};

// The common message dialog (dialog type CommonTip): shows TipStr.
class CommonTipDialog : public engine::Component {
public:
    static inline std::string TipStr;
    engine::Handle<engine::ui::Text> Tip;

    // What closing the dialog resumes besides (the failure boards' countdowns
    // and the bundle dialog live above this layer and install these).
    struct CloseHooks {
        virtual ~CloseHooks() = default;
        virtual void ResumeFailureCountDowns() {}
        virtual void CancelOpenBundle() {}
    };
    static inline CloseHooks* hooks = nullptr;

    static void describe(engine::TypeBuilder<CommonTipDialog>& t) { t.field("Tip", &CommonTipDialog::Tip); }

protected:
    void on_enable() override;
    void on_disable() override;
};

// One reward line of the purchase tip: "{label} {name}x{amount}", moved in,
// held, then faded out; once faded it is idle and may show the next reward.
class TipItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> Txt;
    // The rise of the line (pixels) and the time of its move and of its fade.
    float rise = 40;
    float duration = 0.3f;
    // Seconds the line stays fully shown before it fades.
    float hold = 1.2f;

    void Show(const GameClient::AwardItem& award);
    // The fade has ended (opacity 0): nothing of the line shows.
    bool Idle() const;

    static void describe(engine::TypeBuilder<TipItem>& t) {
        t.field("Txt", &TipItem::Txt)
            .field("rise", &TipItem::rise)
            .field("duration", &TipItem::duration)
            .field("hold", &TipItem::hold);
    }

private:
    engine::Tween tweAlpha, twePos;
};

}  // namespace UI
