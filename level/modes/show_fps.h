#pragma once
// Developer overlay of the frame rate: every updateInterval seconds of real
// time a screen text shows the milliseconds per frame and the frames per
// second, as "4.0ms250.00FPS". The text lives on an object of its own
// ("FPS Display"), destroyed when the component is switched off.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
template <class T>
class TypeBuilder;
namespace ui {
class Text;
}
}  // namespace engine

namespace Games {

class ShowFPS : public engine::Component {
public:
    bool hideInEditor = true;  // there is no editor: never read as set
    bool isShowing = true;
    int layer = 0;
    // Seconds of real time between two readings.
    float updateInterval = 0.2f;
    engine::Color color{1, 0, 0, 1};
    int size = 16;
    // Pixels from the screen's lower-left corner.
    engine::Vector2 offset{100, 100};
    engine::Handle<engine::ui::Text> gui;
    float lastInterval = 0;
    int frames = 0;

    // The text of `frames` frames drawn in `seconds` of real time.
    static std::string FpsText(int frames, float seconds);

    static void describe(engine::TypeBuilder<ShowFPS>& t);

protected:
    void on_start() override;
    void on_update() override;
    void on_disable() override;

private:
    engine::Handle<engine::Object> display_;
};

}  // namespace Games
