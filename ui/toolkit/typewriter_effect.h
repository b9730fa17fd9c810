#pragma once
// Types out the text of its text component, charsPerSecond characters a
// second of real time, with extra pauses after a line break and after a
// sentence end (".", "!" or "?" at the end or before a space or control
// character). The finish callbacks run once the whole text shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/text.h"

namespace UI {

class TypWriterEffect : public engine::Component {
public:
    // The effect whose finish callbacks are running.
    static inline TypWriterEffect* current = nullptr;

    int charsPerSecond = 50;
    float fadeInTime = 0;
    float delayOnPeriod = 0;
    float delayOnNewLine = 0;
    bool keepFullDimensions = false;
    std::vector<std::function<void()>> onFinished;

    void ResetToBeginning();
    void Finish();
    bool isActive() const { return mActive; }
    // The characters (bytes) shown so far.
    int Offset() const { return mCurrentOffset; }

    // The delay after character `at` of `text` (see the header comment).
    static float DelayAfter(const std::string& text, std::size_t at, int charsPerSecond, float delayOnPeriod,
                            float delayOnNewLine);

    static void describe(engine::TypeBuilder<TypWriterEffect>& t) {
        t.field("charsPerSecond", &TypWriterEffect::charsPerSecond)
            .field("fadeInTime", &TypWriterEffect::fadeInTime)
            .field("delayOnPeriod", &TypWriterEffect::delayOnPeriod)
            .field("delayOnNewLine", &TypWriterEffect::delayOnNewLine)
            .field("keepFullDimensions", &TypWriterEffect::keepFullDimensions);
    }

protected:
    void on_enable() override;
    void on_update() override;

private:
    engine::Handle<engine::ui::Text> mText;
    std::string mFullText;
    int mCurrentOffset = 0;
    float mNextChar = 0;
    bool mReset = true;
    bool mActive = false;
};

// The BlackScreen overlay: fades its image's black by AlphaCure over the
// fade's progress, then (with AutoDisable) switches itself off. With
// UseUIInfoTime the fade lasts UIInfo.BlackScreenShowTime.
class BlackScreenFade : public engine::Component {
public:
    float FadeTime = 2;
    engine::Curve AlphaCure = engine::Curve::linear(0, 1, 1, 0);
    bool AutoDisable = true;
    bool UseUIInfoTime = true;
    bool started = false;
    float timer = 0;

    static void describe(engine::TypeBuilder<BlackScreenFade>& t) {
        t.field("FadeTime", &BlackScreenFade::FadeTime)
            .field("AlphaCure", &BlackScreenFade::AlphaCure)
            .field("AutoDisable", &BlackScreenFade::AutoDisable)
            .field("UseUIInfoTime", &BlackScreenFade::UseUIInfoTime);
    }

protected:
    void on_enable() override;
    void on_update() override;
};

}  // namespace UI
