#pragma once
// A floating text over a character (damage, healing, "Level Up", pick-ups):
// taken from the "Hud" pool, placed once at the screen point of its anchor,
// then animated by curves over its life (alpha, scale, x and y offsets in UI
// pixels) and returned to the pool when its time is over.
#include <string>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Template;
class Transform;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace engine

namespace Game {

class HUDText : public engine::Component {
public:
    float time = 1;                                                    // seconds of life
    engine::Curve alphaCurve, scaleCurve, offsetYCurve, offsetXCurve;  // over the life 0..1
    float ScaleX = 1, ScaleY = 1;
    float timer = 0;
    float originY = 0, originX = 0;
    engine::Handle<engine::ui::Text> text;
    bool RandowX = false;
    engine::Color c;
    engine::Vector3 pos{};

    // Takes an instance of `source` from the "Hud" pool under the HUD root,
    // shows `content` and places it over `target`. Null when nothing was spawned.
    static HUDText* SpawnHUDText(const engine::Template& source, engine::Transform* target, const std::string& content);
    virtual void OnHUDTextSpawned(engine::Transform* target);

    static void describe(engine::TypeBuilder<HUDText>& t);

protected:
    void on_enable() override { timer = 0; }
    void on_update() override;
};

}  // namespace Game
