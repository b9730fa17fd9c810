#pragma once
// The loading root: shows one loading overlay at a time (ShowLoad) and can
// switch others on beside it (SetLoadActive, which a later ShowLoad leaves
// alone). Shows LoadingResource at creation; the client's start-up closes it.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/roots/ui_containers.h"

namespace UI {

class LoadRootController : public engine::Component {
public:
    static LoadRootController* instance() { return instance_.get(); }

    std::vector<LoadContainer> Loads;

    // Switches the current type's objects off and those of `type` on (also
    // when it is the current type); `type` becomes current.
    void ShowLoad(LoadType type);
    void CloseAllLoad() { ShowLoad(LoadType::None); }
    void SetLoadActive(LoadType type, bool isActive);
    LoadType CurrentLoad() const { return currentType; }
    void Reset() { ShowLoad(LoadType::None); }

    static void describe(engine::TypeBuilder<LoadRootController>& t) { t.field("Loads", &LoadRootController::Loads); }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    LoadType currentType = LoadType::None;
    static inline engine::Handle<LoadRootController> instance_;
};

}  // namespace UI
