/*
 * Reads the menu, dialog and help lists from JSON text into container records. Load fetches the
 * text, Parse checks that it is an object, and Read fills one list per section, using Names for
 * the items.
 */
#include "ui/roots/ui_containers.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace UI {
namespace {

// Turns a JSON array into enum values in the same order; anything but an array gives an empty
// list.
template <class E, class Parse>
std::vector<E> Names(const nlohmann::json& list, Parse parse) {
    std::vector<E> out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        // An item that is not a string is parsed by its JSON text, so a number 5 is tried, and if
        // unknown logged, as "5".
        const std::string name = item.is_string() ? item.get<std::string>() : item.dump();
        if (auto value = parse(name)) out.push_back(*value);
        else engine::log::error("[UI] UIContainers: unknown name " + name);
    }
    return out;
}

// One reader serves all three record types: the member pointers say which fields of C take the
// type and the items. A missing section leaves out as it was.
template <class C, class T, class N, class ParseType, class ParseName>
void Read(const nlohmann::json& doc, const char* key, const char* itemsKey, std::vector<C>& out, T C::*type,
          std::vector<N> C::*items, ParseType parseType, ParseName parseName) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) continue;
        const auto t = parseType(entry["type"].get<std::string>());
        if (!t) {
            engine::log::error("[UI] UIContainers: unknown type " + entry["type"].get<std::string>());
            continue;
        }
        C c;
        c.*type = *t;
        // An entry without the items key is still added, with an empty list.
        if (entry.contains(itemsKey)) c.*items = Names<N>(entry[itemsKey], parseName);
        out.push_back(std::move(c));
    }
}

}  // namespace

ContainerData ContainerData::Parse(std::string_view json) {
    ContainerData data;
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // check below.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        engine::log::error("[UI] UIContainers is not a JSON object");
        return data;
    }
    Read(doc, "Menus", "menuItems", data.Menus, &MenuContainer::type, &MenuContainer::menuItems, MenuTypeFromString,
         MenuNameFromString);
    Read(doc, "Dialogs", "dialogItems", data.Dialogs, &DialogContainer::type, &DialogContainer::dialogItems,
         DialogTypeFromString, DialogNameFromString);
    Read(doc, "Helps", "helpItems", data.Helps, &HelpContainer::type, &HelpContainer::helpItems, HelpTypeFromString,
         HelpNameFromString);
    return data;
}

ContainerData ContainerData::Load(engine::World& world, const std::string& name) {
    if (auto text = world.resources().load<engine::TextResource>(name)) return Parse(text->text());
    engine::log::error("[UI] no container lists " + name);
    return {};
}

}  // namespace UI
