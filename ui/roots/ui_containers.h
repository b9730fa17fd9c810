#pragma once
// The container records of the UI roots: which templates make up a menu, a
// dialog or a help overlay, and which scene objects a tip or a loading overlay.
// Menu, dialog and help lists are data (the text resource "UIContainers"); tip
// and loading lists name objects of the "UI" root and are set in its template.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/type_registry.h"
#include "ui/base/ui_types.h"

namespace engine {
class World;
}

namespace UI {

struct MenuContainer {
    MenuType type = MenuType::None;
    // Back to front.
    std::vector<MenuName> menuItems;
    static void describe(engine::TypeBuilder<MenuContainer>& t) {
        t.field("type", &MenuContainer::type).field("menuItems", &MenuContainer::menuItems);
    }
};

struct DialogContainer {
    DialogType type = DialogType::None;
    std::vector<DialogName> dialogItems;
    static void describe(engine::TypeBuilder<DialogContainer>& t) {
        t.field("type", &DialogContainer::type).field("dialogItems", &DialogContainer::dialogItems);
    }
};

struct TipContainer {
    TipType type = TipType::None;
    std::vector<engine::Handle<engine::Object>> items;
    static void describe(engine::TypeBuilder<TipContainer>& t) {
        t.field("type", &TipContainer::type).field("items", &TipContainer::items);
    }
};

struct LoadContainer {
    LoadType type = LoadType::None;
    std::vector<engine::Handle<engine::Object>> loadItems;
    static void describe(engine::TypeBuilder<LoadContainer>& t) {
        t.field("type", &LoadContainer::type).field("loadItems", &LoadContainer::loadItems);
    }
};

struct HelpContainer {
    HelpType type = HelpType::None;
    std::vector<HelpName> helpItems;
    static void describe(engine::TypeBuilder<HelpContainer>& t) {
        t.field("type", &HelpContainer::type).field("helpItems", &HelpContainer::helpItems);
    }
};

// The lists of the text resource "UIContainers": {"Menus": [{"type": "Main",
// "menuItems": ["TopBoard", "MainBoard"]}], "Dialogs": [...], "Helps": [...]}.
// A missing resource gives empty lists; an unknown name is logged and skipped.
struct ContainerData {
    std::vector<MenuContainer> Menus;
    std::vector<DialogContainer> Dialogs;
    std::vector<HelpContainer> Helps;

    static ContainerData Parse(std::string_view json);
    // The lists of the text resource of that name (logged and empty when missing).
    static ContainerData Load(engine::World& world, const std::string& name);
};

}  // namespace UI
