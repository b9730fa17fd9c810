#pragma once
// The menu root: switches the boards of a menu (the containers of its type)
// on and off. One board object per template name, kept in MenuGO: a board
// listed in two menus is one object, moved to its place in the menu shown.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/roots/ui_containers.h"

namespace UI {

class MenuRootController : public engine::Component {
public:
    static MenuRootController* instance() { return instance_.get(); }

    // The menus' containers; empty ones are read from the lists named by
    // containerData at creation.
    std::vector<MenuContainer> Menus;
    std::string containerData = "UIContainers";

    void SetMenuActive(MenuType type, bool isActive);
    // Destroys every cached board at once and empties the cache.
    void ClearMenuBoards();
    void Reset() { ClearMenuBoards(); }

    // The cached board of a name (null when none or destroyed).
    engine::Object* Board(MenuName name) const;

    static void describe(engine::TypeBuilder<MenuRootController>& t) {
        t.field("Menus", &MenuRootController::Menus).field("containerData", &MenuRootController::containerData);
    }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    std::map<MenuName, engine::Handle<engine::Object>> MenuGO;
    static inline engine::Handle<MenuRootController> instance_;
};

}  // namespace UI
