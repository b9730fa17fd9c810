#include "services/boot/zud_update.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Update {

ZudUpdate* ZudUpdate::Instance() {
    if (!_instance)
        if (engine::World* world = engine::World::current()) _instance = world->find_component<ZudUpdate>();
    return _instance;
}

void ZudUpdate::on_create() {
    _instance = this;
    object().keep_across_loads();
}

void ZudUpdate::on_destroy() {
    if (_instance == this) _instance = nullptr;
}

void ZudUpdate::Init(const std::function<void()>& onDone) {
    engine::log::info("[Update] Boot object ready");
    if (onDone) onDone();
}

}  // namespace Update
