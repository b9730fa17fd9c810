/*
 * Swaps the render system's ambient colour on enable and restores the saved one on disable, unless
 * no system was found when it was enabled.
 */
#include "engine/render/render_settings.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

void RenderSettings::on_enable() {
    RenderSystem* render = world().find_service<RenderSystem>();
    if (!render) return;
    previous_ = render->ambient;
    render->ambient = ambient;
    applied_ = true;
}

void RenderSettings::on_disable() {
    if (!applied_) return;
    applied_ = false;
    if (RenderSystem* render = world().find_service<RenderSystem>()) render->ambient = previous_;
}

}  // namespace engine
