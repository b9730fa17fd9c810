#pragma once
// The camera sequencer of the intro cut-scene: the scene's cameras take turns,
// each held for its entry's seconds (scaled time); after the last entry's
// time the last camera stays on.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "level/camera/camera_pos.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Games {

class CGController : public engine::Component {
public:
    // The cameras in the order they are shown (set in the scene).
    std::vector<CameraPos> Cameras;
    // Seconds the current camera has been shown.
    float timer = 0;
    CameraPos currentCameraPos;
    std::int32_t currentCameraIndex = 0;

    // Makes entry i current: its camera on, every entry whose Index differs from i off.
    void SetCurrnetCameraPos(std::int32_t i);

    static void describe(engine::TypeBuilder<CGController>& t);

protected:
    void on_create() override;
    void on_start() override;
    void on_update() override;
};

}  // namespace Games
