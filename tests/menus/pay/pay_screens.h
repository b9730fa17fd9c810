#pragma once
// The shop client (tables, desktop host, loopback backend) with the screen
// stack and small screens built from inline templates: the pay panels with
// their entries, the confirmation and reward dialogs. Dialogs are shown by
// switching their objects on, as the dialog root does.
#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_dict.h"
#include "tests/services/spree/shop_client.h"
#include "ui/stack/main_ui_controller.h"

namespace test {

// {"name": N, "components": [{"type": "RectTransform"}, <components>], "children": [<children>]}
inline std::string Node(const std::string& name, const std::string& components = "", const std::string& children = "") {
    std::string s = R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})";
    if (!components.empty()) s += ", " + components;
    s += "]";
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}
inline std::string TextNode(const std::string& name) { return Node(name, R"({"type": "Text"})"); }
inline std::string ButtonNode(const std::string& name) { return Node(name, R"({"type": "Button"})"); }

class PayScreens : public ShopClient {
protected:
    void SetUp() override {
        ShopClient::SetUp();
        // The shipped English texts, so that the screens' words can be read.
        for (const char* table : {"ClientScriptText", "UIPrefabText"})
            LocalizedDict::LoadText(read_file(source_dir() / "assets/resources/en" / (std::string(table) + ".json")), table);
        game_app::register_game_types();
        MakeStack();
    }
    // A new client on the same files (the old World and its screens go).
    void Reopen(nlohmann::json hostScript = nlohmann::json::object()) {
        templates_.clear();
        Restart(std::move(hostScript));
        MakeStack();
    }
    void MakeStack() {
        ui = &World().create_object("UI");
        stack = &ui->add_component<UI::MainUIController>();
        stack->Show(UI::MenuType::Main);
    }
    void TearDown() override {
        templates_.clear();
        ShopClient::TearDown();
        LocalizedDict::UnLoad();
    }

    std::shared_ptr<engine::Template> Parse(const std::string& json) {
        auto t = engine::Template::parse(json, "test.template.json", engine::TypeRegistry::global(), World().resources());
        templates_.push_back(t);
        return t;
    }
    engine::Object& Make(const std::string& json, bool active = true) {
        engine::InstantiateOptions options;
        engine::Object& made = World().instantiate(*Parse(json), options);
        if (!active) made.set_active(false);
        return made;
    }
    static std::string Text(const engine::Object& root, const std::string& path) {
        const engine::Object* o = &root;
        std::size_t start = 0;
        while (start < path.size()) {
            const std::size_t slash = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, slash - start);
            const engine::Object* next = nullptr;
            for (std::size_t i = 0; i < o->child_count(); ++i)
                if (o->child(i).name() == name) next = &o->child(i);
            if (!next) return "<no " + path + ">";
            o = next;
            start = slash + 1;
        }
        const auto* text = o->get_component<engine::ui::Text>();
        return text ? text->text() : "<no text>";
    }

    engine::Object* ui = nullptr;
    UI::MainUIController* stack = nullptr;

private:
    std::vector<std::shared_ptr<engine::Template>> templates_;
};

}  // namespace test
