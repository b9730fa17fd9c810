#pragma once
// The base of the dialog open and close animations that the dialog root
// drives. A play runs until its first tween ends: an opening then calls onDone,
// a closing switches the object off. A new play during a running one takes
// over (the next tween end finishes the new one).
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tweens.h"

namespace UI {

enum class UIAnimationType { None = 0, OpenDialog = 1, CloseDialog = 2 };
// Which of opening and closing animate.
enum class UIAnimationMode { None = 0, Open = 1, Close = 2, Both = 3 };
// What animates.
enum class UIAnimationClass { None = 0, Scale = 1, Alpha = 2, Both = 3 };

class BaseEffect : public engine::Component {
public:
    bool isPlaying = false;
    bool isShow = false;
    UIAnimationMode mode = UIAnimationMode::Both;
    // The animation now running.
    UIAnimationType type = UIAnimationType::None;
    // Called when an opening ends.
    std::function<void()> onDone;
    // True when an animation starts, false when it ends.
    std::function<void(bool)> onPlay;
    // An animation has started and not yet ended.
    bool isDoneFinish = false;
    // The kind of the last animation started.
    UIAnimationType lastType = UIAnimationType::None;

    virtual void IsShow(bool show) { isShow = show; }
    virtual bool IsShow() const { return isShow; }
    virtual bool IsPlaying() const { return isPlaying; }
    virtual void PlayUIAnimation(bool show) { (void)show; }

    static void describe(engine::TypeBuilder<BaseEffect>& t) { t.field("mode", &BaseEffect::mode); }

protected:
    // Marks a play of that kind started.
    void StartPlay(UIAnimationType kind);
    // The end of a play (a tween's end): only the first end of a play counts.
    void OnFinished();
    // One play over two tweens (`first`, `second`: whether each takes part) and
    // the extra ones; a mode without this direction plays nothing (a closing
    // then switches the object off at once).
    void PlayTweens(bool show, bool first, bool second, engine::Tween& a, engine::Tween& b,
                    std::vector<engine::Tween>& more);
};

}  // namespace UI
