/*
 * Reveals a text component's string bit by bit and drives a black image's opacity along a curve,
 * both from on_update. The typing run captures the text on its first update, then moves a byte
 * offset forward whenever the next due time has passed. Reaching the end, or an outside call to
 * Finish, writes the full text and runs the callbacks. The black overlay starts over each time it
 * is enabled.
 */
#include "ui/toolkit/typewriter_effect.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "ui/base/ui_info.h"

namespace UI {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead`, so a character is never split.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Every character costs 1 / charsPerSecond, with rates below 1 counted as 1. At 50 per second with
// delayOnNewLine 0.3, a line break costs 0.02 + 0.3 = 0.32 s.
float TypWriterEffect::DelayAfter(const std::string& text, std::size_t at, int charsPerSecond, float delayOnPeriod,
                                  float delayOnNewLine) {
    float delay = 1.0f / float(std::max(1, charsPerSecond));
    const char c = text[at];
    if (c == '\n') {
        delay += delayOnNewLine;
    } else if (c == '.' || c == '!' || c == '?') {
        const std::size_t next = at + 1;
        // The dot in "3.5" adds no pause, since '5' is above 32. The unsigned cast keeps UTF-8
        // bytes from turning negative where char is signed and passing as control characters.
        if (next >= text.size() || static_cast<unsigned char>(text[next]) <= 32) delay += delayOnPeriod;
    }
    return delay;
}

void TypWriterEffect::on_enable() {
    mCurrentOffset = 0;
    mNextChar = 0;
    mReset = true;
    mActive = true;
    mFullText.clear();
}

// Completes a run in progress first, callbacks included; the next update then reads the text
// component afresh. During a run, set a new text after this call, because Finish writes the old
// one back.
void TypWriterEffect::ResetToBeginning() {
    Finish();
    mReset = true;
    mActive = true;
}

void TypWriterEffect::on_update() {
    if (!mActive) return;
    if (mReset) {
        mReset = false;
        mText = get_component<engine::ui::Text>();
        mFullText = mText.get() ? mText->text() : std::string();
        mCurrentOffset = 0;
    }
    const float now = time().unscaled_time();
    const auto length = static_cast<int>(mFullText.size());
    // Loops so that a long frame catches up: at 50 per second, a 0.1 s frame reveals about five
    // characters.
    while (mCurrentOffset < length && mNextChar <= now) {
        const std::size_t at = static_cast<std::size_t>(mCurrentOffset);
        // The clamp stops a sequence cut off at the end of the text from pushing the offset past
        // it.
        mCurrentOffset = std::min(length,
                                  mCurrentOffset + int(SequenceLength(static_cast<unsigned char>(mFullText[at]))));
        const float delay = DelayAfter(mFullText, at, charsPerSecond, delayOnPeriod, delayOnNewLine);
        // Zero means nothing is scheduled yet, so the first character counts from now. Later ones
        // build on the previous due time, which keeps the rate independent of the frame rate.
        mNextChar = (mNextChar == 0 ? now : mNextChar) + delay;
    }
    if (fadeInTime == 0)
        if (engine::ui::Text* text = mText.get()) {
            std::string shown = mFullText.substr(0, static_cast<std::size_t>(mCurrentOffset));
            if (keepFullDimensions && mCurrentOffset < length)
                shown += "[00]" + mFullText.substr(std::size_t(mCurrentOffset));
            text->set_text(shown);
        }
    if (mCurrentOffset >= length) Finish();
}

void TypWriterEffect::Finish() {
    if (!mActive) return;
    // Cleared before the callbacks, so a callback that calls Finish returns at once, and one that
    // calls ResetToBeginning leaves the effect active for a new run.
    mActive = false;
    // While mReset is set, this run has not captured its text, so writing mFullText would replace
    // the component's text with an empty or older one.
    if (!mReset)
        if (engine::ui::Text* text = mText.get()) text->set_text(mFullText);
    current = this;
    const auto callbacks = onFinished;  // a callback may change the list
    for (const auto& callback : callbacks)
        if (callback) callback();
    current = nullptr;
    mReset = true;
    mCurrentOffset = 0;
    mNextChar = 0;
}

void BlackScreenFade::on_enable() {
    started = true;
    timer = 0;
    // Read at each enable and overwrites FadeTime, so the shared time must be set before the
    // overlay is switched on.
    if (UseUIInfoTime) FadeTime = UIInfo::BlackScreenShowTime;
}

void BlackScreenFade::on_update() {
    if (!started) return;
    timer += time().delta_time();
    if (auto* image = get_component<engine::ui::Image>())
        image->set_color({0, 0, 0, std::clamp(AlphaCure.evaluate(FadeTime > 0 ? timer / FadeTime : 1.0f), 0.0f, 1.0f)});
    if (timer > FadeTime && AutoDisable) {
        started = false;
        timer = 0;
        object().set_active(false);
    }
}

}  // namespace UI
