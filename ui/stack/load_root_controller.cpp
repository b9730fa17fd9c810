/*
 * Switches the loading overlays so that at most one type is on, and remembers that type. The
 * overlays are searched for on each call instead of being stored, so ones added later take part
 * too.
 */
#include "ui/stack/load_root_controller.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace UI {

void LoadRootController::on_create() {
    instance_ = this;
    for (LoadOverlay* overlay : world().find_components<LoadOverlay>()) current_ = overlay->loadType;
}

void LoadRootController::on_destroy() {
    if (instance_ == this) instance_ = nullptr;
}

void LoadRootController::ShowLoad(LoadType type) {
    for (LoadOverlay* overlay : world().find_components<LoadOverlay>(true))
        overlay->object().set_active(overlay->loadType == type && type != LoadType::None);
    // The objects were already switched above, so a repeated type still corrects them and skips
    // just the log line.
    if (type == current_) return;
    current_ = type;
    engine::log::info(type == LoadType::None ? std::string("[UI] Loading overlay closed")
                                             : "[UI] Loading overlay " + std::to_string(static_cast<int>(type)));
}

}  // namespace UI
