#pragma once
// The receiving side of clip events. A component that wants clip events derives
// from this as well and registers a handler per function name; the animator or
// clip player of its object calls every registered handler of that name on every
// component of the object.
//
//   class CharacterSkill : public CharacterBase, public engine::AnimationEventTarget {
//       void on_create() override { on_animation_event("OnSkill", [this] { OnSkill(); }); }
//   };
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class Object;

class AnimationEventTarget {
public:
    virtual ~AnimationEventTarget() = default;

    // Calls the handler registered for `event.function`; false when there is none.
    bool receive_animation_event(const AnimationEvent& event) const;

protected:
    // Registers (or replaces) the handler for clip events calling `function`.
    void on_animation_event(std::string function, std::function<void(const AnimationEvent&)> handler);
    void on_animation_event(std::string function, std::function<void()> handler);
    void remove_animation_event(std::string_view function);

private:
    std::vector<std::pair<std::string, std::function<void(const AnimationEvent&)>>> handlers_;
};

// Sends `event` to every event target among the components of `object`. An
// event nobody receives logs one warning per function name into `warned`.
void send_animation_event(const Object& object, const AnimationEvent& event, std::unordered_set<std::string>& warned);

}  // namespace engine
