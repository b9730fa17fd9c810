#pragma once
// The root of the loading overlays: shows one overlay at a time (the loading
// bar during start-up and scene loads) on objects marked with its type. The
// overlay active when the root is created counts as the one shown.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "ui/stack/ui_types.h"

namespace UI {

// Marks an object as the overlay of a load type.
class LoadOverlay : public engine::Component {
public:
    LoadType loadType = LoadType::None;

    static void describe(engine::TypeBuilder<LoadOverlay>& t) { t.field("loadType", &LoadOverlay::loadType); }
};

class LoadRootController : public engine::Component {
public:
    static LoadRootController* instance() { return instance_; }

    // Shows the overlay of that type alone; None hides them all.
    void ShowLoad(LoadType type);
    // Hides the current loading overlay.
    void CloseAllLoad() { ShowLoad(LoadType::None); }
    LoadType CurrentLoad() const { return current_; }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    LoadType current_ = LoadType::None;
    static inline LoadRootController* instance_ = nullptr;
};

}  // namespace UI
