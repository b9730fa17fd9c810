/*
 * Switches groups of scene objects on and off by load type and keeps one type as current; ShowLoad
 * sends both halves of a change through SetLoadActive.
 */
#include "ui/roots/load_root_controller.h"

#include <string>

#include "engine/base/log.h"

namespace UI {

void LoadRootController::on_create() {
    instance_ = this;
    ShowLoad(LoadType::LoadingResource);
}

void LoadRootController::on_destroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void LoadRootController::SetLoadActive(LoadType type, bool isActive) {
    for (const LoadContainer& container : Loads)
        if (container.type == type)
            for (const auto& item : container.loadItems)
                if (engine::Object* o = item.get()) o->set_active(isActive);
}

void LoadRootController::ShowLoad(LoadType type) {
    // Off comes before on, so that a repeat of the current type, or an object listed under both
    // types, ends switched on.
    SetLoadActive(currentType, false);
    SetLoadActive(type, true);
    if (type != currentType)
        engine::log::info(type == LoadType::None ? std::string("[UI] Loading overlay closed")
                                                 : "[UI] Loading overlay " + std::string(ToString(type)));
    currentType = type;
}

}  // namespace UI
