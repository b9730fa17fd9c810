#pragma once
// One dictionary of localized texts that every loaded string table merges into.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/format.h"

class LocalizedDict {
public:
    static LocalizedDict& Ins();

    // Merges the string table at `dictionaryPath` (loaded language-first).
    static void Load(std::string_view dictionaryPath);
    // Merges a string table given as JSON text; `source` names it in the log.
    // A text that does not parse, or whose root is not an object, is logged and
    // leaves the dictionary unchanged.
    static void LoadText(std::string_view text, std::string_view source);
    // Empties the dictionary.
    static void UnLoad();
    // The text for `key`, formatted with `args` when there are any, "$$$" resolved;
    // `key` itself (logged) when missing or empty.
    static std::string Localized(std::string_view key, std::span<const engine::FormatArg> args);

    std::unordered_map<std::string, std::string> Dict;

private:
    LocalizedDict() = default;
};
