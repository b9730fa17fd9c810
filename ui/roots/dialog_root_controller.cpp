/*
 * Turns a list of dialog types into live dialog objects, where a type's place in the list is its
 * depth and so picks its layer. Each type leads to a container, and each name in that container to
 * one cached object, created on first use and moved between layers as needed. An opening puts the
 * object into its layer and activates it; a closing leaves switching off to the dialog's effect if
 * it has one, and moves the object back under this root.
 */
#include "ui/roots/dialog_root_controller.h"

#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "ui/roots/base_effect.h"
#include "ui/roots/ui_objects.h"

namespace UI {

void DialogRootController::on_create() {
    instance_ = this;
    // Dialogs already set on the component win; the container data is only a fallback.
    if (Dialogs.empty() && !containerData.empty()) Dialogs = ContainerData::Load(world(), containerData).Dialogs;
}

void DialogRootController::on_destroy() {
    // If a newer root has already taken the static handle, destroying the old one must not clear
    // it.
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Object* DialogRootController::Dialog(DialogName name) const {
    const auto it = DialogGO.find(name);
    engine::Object* dialog = it == DialogGO.end() ? nullptr : it->second.get();
    // An object on its way out counts as missing, so the caller makes a new one instead of showing
    // one about to vanish.
    return dialog && !dialog->is_destroying() ? dialog : nullptr;
}

engine::Object* DialogRootController::Layer(std::size_t depth) const {
    return depth < canvasList.size() ? canvasList[depth].get() : nullptr;
}

engine::Object* DialogRootController::EnsureLayer(std::size_t depth) {
    // A layer lost with a replaced template is made again in its place.
    for (auto& layer : canvasList)
        if (!layer.get()) layer = CreateUIObject(world(), "DialogLayer", transform());
    // Fills every depth up to the one asked for: depth 2 on an empty list makes three layers, with
    // sibling indices 0, 1 and 2.
    while (canvasList.size() <= depth) {
        engine::Object* layer = CreateUIObject(world(), "DialogLayer", transform());
        if (!layer) return nullptr;
        layer->transform().set_sibling_index(static_cast<int>(canvasList.size()));
        canvasList.emplace_back(layer);
    }
    return canvasList[depth].get();
}

void DialogRootController::SetDialogActive(const std::vector<DialogType>& types, bool isActive) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (const DialogContainer& container : Dialogs) {
            // A type without a container shows nothing but still uses up its depth; later types
            // keep their places. The first matching container wins.
            if (container.type != types[i]) continue;
            SetDialogActive(container, i, isActive);
            break;
        }
    }
}

void DialogRootController::SetDialogActive(const DialogContainer& container, std::size_t depth, bool isActive) {
    engine::Object* layer = EnsureLayer(depth);
    if (!layer) return;
    for (std::size_t j = 0; j < container.dialogItems.size(); ++j) {
        const DialogName name = container.dialogItems[j];
        engine::Object* dialog = Dialog(name);
        if (!dialog) {
            const std::string key(ToString(name));
            engine::log::info(key);
            dialog = CreateUIObject(world(), key, layer->transform());
            // A failed creation is not cached, so the next call tries again.
            if (!dialog) continue;
            DialogGO[name] = dialog;
        }
        BaseEffect* effect = dialog->get_component<BaseEffect>();
        if (isActive) {
            // The one object per name may be parked under the root or sit in another depth's
            // layer, so it is moved on every opening.
            dialog->transform().set_parent(&layer->transform(), false);
            dialog->transform().set_sibling_index(static_cast<int>(j));
            if (!dialog->active_self()) {
                dialog->set_active(true);  // its animation plays the opening itself
            } else if (effect && effect->IsPlaying() && !effect->IsShow()) {
                effect->PlayUIAnimation(true);  // a closing turns back into an opening
            }
        } else {
            if (effect) effect->PlayUIAnimation(false);
            else if (dialog->active_self()) dialog->set_active(false);
            dialog->transform().set_parent(&transform(), false);
        }
    }
}

void DialogRootController::ClearDialog() {
    for (auto& [name, dialog] : DialogGO)
        if (engine::Object* o = dialog.get()) o->destroy();
    DialogGO.clear();
}

}  // namespace UI
