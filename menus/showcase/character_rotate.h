#pragma once
// The row of all heroes that the player turns by dragging: while a press that
// began on this touch area lasts, the row turns at half the drag distance (in
// pixels from the press point) degrees a second about the vertical axis.
#include <map>
#include <string>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"

namespace UI {

class CharacterRotate : public engine::Component {
public:
    engine::Vector3 iniRotation;
    float iniRotateX = 0;
    float iRotateY = 0;
    float currentSpeed = 0;
    bool isPress = false;
    bool flag = false;
    engine::Handle<engine::Object> iCharacterUIShow;
    // The row's models by their row's Prefab name; owned by this component.
    std::map<std::string, engine::Handle<engine::Object>> showHeros;

    // Builds the row once; afterwards only shows it again.
    void ShowSingleHero();
    engine::Routine ShowAllHero();
    // Every model faces back toward the camera.
    void ResetHeroAngles();
    void OnPress();
    void OnPressOut();
    void OnClick() {}

    // Spacing of the row along the mount's negative x axis.
    static constexpr float kHeroSpacing = 4;

    static void describe(engine::TypeBuilder<CharacterRotate>&) {}

protected:
    void on_start() override;
    void on_update() override;
    void on_destroy() override;
};

}  // namespace UI
