#pragma once
// The in-level game camera. This first form holds the switch of its full-screen
// image passes, which the developer console flips.
#include "engine/scene/single_instance.h"

namespace Games {

class QeltCamera : public engine::SingleInstance<QeltCamera> {
public:
    // The level scene's game camera; null when none is created.
    static QeltCamera* Ins() { return instance(); }

    // Switches the full-screen image passes on or off.
    void ToggleImageEffect();
    bool ImageEffectOn() const { return imageEffect_; }

private:
    bool imageEffect_ = true;
};

}  // namespace Games
