#include "ui/roots/base_effect.h"

#include "engine/scene/object.h"

namespace UI {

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

}  // namespace UI
