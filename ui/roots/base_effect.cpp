#include "ui/roots/base_effect.h"

#include "engine/scene/object.h"

namespace UI {
namespace {

void Run(engine::Tween& tween, bool show, bool rewind) {
    if (!tween.alive()) return;
    if (rewind) tween.rewind();
    if (show) tween.play_forward();
    else tween.play_backward();
}

// Whether a backwards play of `tween` would move at all.
bool Moves(const engine::Tween& tween, bool show) {
    return tween.alive() && (show ? tween.progress() < 1 : tween.progress() > 0);
}

}  // namespace

void BaseEffect::StartPlay(UIAnimationType kind) {
    type = kind;
    isDoneFinish = true;
    isPlaying = true;
    if (onPlay) onPlay(true);
}

void BaseEffect::OnFinished() {
    if (!isDoneFinish) return;
    if (type == UIAnimationType::OpenDialog) {
        if (onDone) onDone();
    } else if (type == UIAnimationType::CloseDialog) {
        object().set_active(false);
    }
    isDoneFinish = false;
    isPlaying = false;
    if (onPlay) onPlay(false);
    type = UIAnimationType::None;
}

void BaseEffect::PlayTweens(bool show, bool first, bool second, engine::Tween& a, engine::Tween& b,
                            std::vector<engine::Tween>& more) {
    IsShow(show);
    const UIAnimationType kind = show ? UIAnimationType::OpenDialog : UIAnimationType::CloseDialog;
    const UIAnimationMode oneWay = show ? UIAnimationMode::Open : UIAnimationMode::Close;
    if (mode != oneWay && mode != UIAnimationMode::Both) {
        if (!show) object().set_active(false);
        lastType = kind;
        return;
    }
    // The same kind twice (or a one-way mode) starts over; a turn goes on from
    // the present point.
    const bool rewind = mode == oneWay || lastType == kind;
    StartPlay(kind);
    lastType = kind;
    bool moving = false;
    if (first) {
        Run(a, show, rewind);
        moving |= Moves(a, show);
    }
    if (second) {
        Run(b, show, rewind);
        moving |= Moves(b, show);
    }
    for (engine::Tween& t : more) Run(t, show, true);
    // Nothing to animate (no tween of the class, or a closing from the start): done now.
    if (!moving) OnFinished();
}

}  // namespace UI
