#include "services/boot/zud_update.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Update {

ZudUpdate* ZudUpdate::Instance() {
    if (!_instance)
        if (engine::World* world = engine::World::current()) _instance = world->find_component<ZudUpdate>();
    return _instance;
}

UIPreLoadManager* ZudUpdate::PreloadManager() {
    ZudUpdate* boot = Instance();
    return boot ? boot->_preLoadManager.get() : nullptr;
}

CommonPluginManager* ZudUpdate::CommonPluginManger() {
    ZudUpdate* boot = Instance();
    return boot ? boot->_commonPluginManager.get() : nullptr;
}

void ZudUpdate::on_create() {
    _instance = this;
    object().keep_across_loads();
}

void ZudUpdate::on_start() { Init(); }

void ZudUpdate::on_destroy() {
    if (_instance == this) _instance = nullptr;
}

void ZudUpdate::Init(const std::function<void()>& onDone) {
    _preLoadManager = object().get_component<UIPreLoadManager>();
    _commonPluginManager = object().get_component<CommonPluginManager>();
    if (onDone) onDone();
}

std::string ZudUpdate::FilterWords(std::string_view input, bool& isFilter) const {
    return wordFilter_.FilterWords(input, isFilter);
}

std::string ZudUpdate::UpdateUrl() const {
    return "http://" + UpdateHost + ":" + std::to_string(UpdatePort) + std::string(kPackageListPath);
}

}  // namespace Update
