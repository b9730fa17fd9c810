#pragma once
// Fades of markers, pick-ups, doors, combo effects and hints. A controller
// switches its object on and fades its parts in, or fades them out and, with
// AutoDisable, switches the object off DisableTime seconds later; with
// AutoFadeOut it fades out by itself FadeOutTime seconds after being switched
// on. The parts (FadeBase) do the look: mesh property, UI group alpha,
// particle colour or emission.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

// A fade part: fades in and out when its controller says so.
class FadeBase : public engine::Component {
public:
    virtual void FadeOut() {}
    virtual void FadeIn() {}

    static void describe(engine::TypeBuilder<FadeBase>&) {}
};

class FadeController : public engine::Component {
public:
    // The parts; when empty, those of the object (whatever its state) and of its active children.
    std::vector<engine::Handle<FadeBase>> Fades;
    // Whether the object starts switched on; an object that starts off fades in when switched on.
    bool DefaultActive = true;
    bool AutoDisable = false;
    float DisableTime = 0;
    bool AutoFadeOut = false;
    float FadeOutTime = 1;

    // Switches the object on and fades every part in; a pending auto-disable is cancelled.
    void FadeIn();
    // Fades every part out (nothing when the object is off or an auto-disable
    // is pending); with AutoDisable the object goes off DisableTime s later.
    void FadeOut();

    bool faded() const { return faded_; }
    bool fading() const { return fading_; }

    static void describe(engine::TypeBuilder<FadeController>& t);

protected:
    void on_create() override;
    void on_enable() override;
    void on_update() override;

private:
    engine::Routine DisableLater();

    bool faded_ = false;
    float timer_ = 0;
    bool fading_ = false;
    engine::RoutineHandle disable_;
};

}  // namespace Games
