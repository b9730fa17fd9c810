#pragma once
// The dialog root: shows the dialogs of a screen-stack entry, each in the
// dialog layer of its depth (a "DialogLayer" canvas per depth, made as
// needed), and hides them through their opening and closing animation. One
// object per dialog template name, shared by every container and depth.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/roots/ui_containers.h"

namespace UI {

class DialogRootController : public engine::Component {
public:
    static DialogRootController* instance() { return instance_.get(); }

    std::vector<DialogContainer> Dialogs;
    std::string containerData = "UIContainers";

    // Switches the dialogs of `types` (an entry's list), each at the depth of its place.
    void SetDialogActive(const std::vector<DialogType>& types, bool isActive);
    // Destroys every cached dialog object and empties the cache; the layers stay.
    void ClearDialog();
    void Reset() { ClearDialog(); }

    // The cached dialog object of a name (null when none or destroyed).
    engine::Object* Dialog(DialogName name) const;
    // The layer of a depth (null when not made yet).
    engine::Object* Layer(std::size_t depth) const;
    std::size_t LayerCount() const { return canvasList.size(); }

    static void describe(engine::TypeBuilder<DialogRootController>& t) {
        t.field("Dialogs", &DialogRootController::Dialogs).field("containerData", &DialogRootController::containerData);
    }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    void SetDialogActive(const DialogContainer& container, std::size_t depth, bool isActive);
    engine::Object* EnsureLayer(std::size_t depth);

    std::vector<engine::Handle<engine::Object>> canvasList;
    std::map<DialogName, engine::Handle<engine::Object>> DialogGO;
    static inline engine::Handle<DialogRootController> instance_;
};

}  // namespace UI
