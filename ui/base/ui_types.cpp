/*
 * Turns the UI enum values into their member names and back by scanning constant tables of name
 * and value pairs. Two templates do the searching, and the public functions just pick the table
 * for their type, so both directions read the same rows. A lookup that finds nothing says so in
 * its result: an empty view one way, no value the other.
 */
#include "ui/base/ui_types.h"

#include <utility>

#include "ui/base/ui_type_names.h"

namespace UI {
namespace {

// The array is taken by reference so that N is deduced and the loop covers the whole table. The
// search is linear, and with two rows for one value the first gives the name.
template <class E, std::size_t N>
std::string_view NameOf(const std::pair<std::string_view, E> (&table)[N], E value) {
    for (const auto& [name, v] : table)
        if (v == value) return name;
    return {};
}

template <class E, std::size_t N>
std::optional<E> ValueOf(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
    for (const auto& [n, v] : table)
        if (n == name) return v;
    // An unknown name gives no value rather than None, because None is itself a member of these
    // enums.
    return std::nullopt;
}

}  // namespace

std::string_view ToString(MenuType value) { return NameOf(kMenuTypeNames, value); }
std::string_view ToString(DialogType value) { return NameOf(kDialogTypeNames, value); }
std::string_view ToString(TipType value) { return NameOf(kTipTypeNames, value); }
std::string_view ToString(LoadType value) { return NameOf(kLoadTypeNames, value); }
std::string_view ToString(HelpType value) { return NameOf(kHelpTypeNames, value); }
std::string_view ToString(SceneName value) { return NameOf(kSceneNameNames, value); }
std::string_view ToString(MenuName value) { return NameOf(kMenuNameNames, value); }
std::string_view ToString(DialogName value) { return NameOf(kDialogNameNames, value); }
std::string_view ToString(HelpName value) { return NameOf(kHelpNameNames, value); }

std::optional<MenuType> MenuTypeFromString(std::string_view name) { return ValueOf(kMenuTypeNames, name); }
std::optional<DialogType> DialogTypeFromString(std::string_view name) { return ValueOf(kDialogTypeNames, name); }
std::optional<TipType> TipTypeFromString(std::string_view name) { return ValueOf(kTipTypeNames, name); }
std::optional<LoadType> LoadTypeFromString(std::string_view name) { return ValueOf(kLoadTypeNames, name); }
std::optional<HelpType> HelpTypeFromString(std::string_view name) { return ValueOf(kHelpTypeNames, name); }
std::optional<MenuName> MenuNameFromString(std::string_view name) { return ValueOf(kMenuNameNames, name); }
std::optional<DialogName> DialogNameFromString(std::string_view name) { return ValueOf(kDialogNameNames, name); }
std::optional<HelpName> HelpNameFromString(std::string_view name) { return ValueOf(kHelpNameNames, name); }

}  // namespace UI
