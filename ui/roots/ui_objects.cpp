/*
 * Supplies the objects behind template names, either by a search of the world or by copying a
 * template. The two functions are independent: CreateUIObject does not look for an existing
 * object, so callers that want one per name search first.
 */
#include "ui/roots/ui_objects.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "services/boot/update_res_manager.h"

namespace UI {

engine::Object* FindActiveObject(engine::World& world, std::string_view name) {
    for (std::size_t i = 0; i < world.object_count(); ++i) {
        engine::Object& o = world.object_at(i);
        // Objects that are inactive, also through a parent, or being destroyed are passed over.
        if (o.name() == name && o.active_in_hierarchy() && !o.is_destroying()) return &o;
    }
    return nullptr;
}

engine::Object* CreateUIObject(engine::World& world, std::string_view name, engine::Transform& parent,
                               bool zeroSizeDelta) {
    const std::string key(name);
    auto tpl = UpdateResManager::ReqUIObject(key);
    if (!tpl) {
        engine::log::error("[UI] no UI template " + key);
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = &parent;
    engine::Object& made = world.instantiate(*tpl, options);
    // The copy takes the template's name, so FindActiveObject can find it under the same key.
    made.set_name(key);
    engine::Transform& t = made.transform();
    // Scale, position and rotation set in the template's root are overwritten here.
    t.set_local_scale({1, 1, 1});
    t.set_local_position({0, 0, 0});
    t.set_local_rotation(engine::Quaternion::identity());
    if (zeroSizeDelta)
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&t)) rect->set_size_delta({0, 0});
    return &made;
}

}  // namespace UI
