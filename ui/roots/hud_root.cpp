/*
 * Switches only direct children; deeper objects keep their own active flags.
 */
#include "ui/roots/hud_root.h"

#include "engine/scene/object.h"

namespace UI {

void HUDRoot::SetChildrenActive(bool active) {
    for (std::size_t i = 0; i < object().child_count(); ++i) object().child(i).set_active(active);
}

}  // namespace UI
