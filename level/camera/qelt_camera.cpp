#include "level/camera/qelt_camera.h"

#include "engine/base/log.h"

namespace Games {

void QeltCamera::ToggleImageEffect() {
    imageEffect_ = !imageEffect_;
    engine::log::info(std::string("[Game] Image effects ") + (imageEffect_ ? "on" : "off"));
}

}  // namespace Games
