/*
 * Keeps one process-wide dictionary of texts, filled by merging JSON string tables and read by
 * Localized. Load fetches a table through LResources, so the current language picks the file, and
 * hands it to LoadText. Merged texts stay until UnLoad, even when the language changes, so
 * switching language takes an UnLoad and a new Load.
 */
#include "foundation/localization/localized_dict.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "foundation/json/json.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localized_util.h"

using namespace KorviPlugin::Data::Json;

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict dict;
    return dict;
}

void LocalizedDict::Load(std::string_view dictionaryPath) {
    auto text = KorviPlugin::Localization::LResources::LoadText(dictionaryPath);
    if (!text) {
        engine::log::error("没有找到当前语言对应的资源" + std::string(dictionaryPath));
        return;
    }
    LoadText(*text, dictionaryPath);
}

void LocalizedDict::LoadText(std::string_view text, std::string_view source) {
    // The whole table is read before anything is merged, so a broken table
    // leaves the dictionary as it was.
    std::vector<std::pair<std::string, std::string>> entries;
    try {
        JRef<JToken> root = JToken::Parse(text);
        if (!root || root->Type() != JType::Object) {
            engine::log::error("[Localization] string table " + std::string(source) + " is not a JSON object");
            return;
        }
        const JObject& table = *root->AsObject();
        entries.reserve(table.Keys().size());
        // An exception from parsing or from converting a value lands in the catch below, before
        // the dictionary has been touched.
        for (const std::string& key : table.Keys()) entries.emplace_back(key, table[key]->AsString());
    } catch (const std::exception& e) {
        engine::log::error("[Localization] string table " + std::string(source) + " is unreadable: " + e.what());
        return;
    }
    auto& dict = Ins().Dict;
    for (auto& [key, value] : entries) {
        // try_emplace leaves its arguments unmoved when the key exists, so `value` is still intact
        // for the replacement below. The table merged last wins.
        auto [it, added] = dict.try_emplace(std::move(key), std::move(value));
        if (!added) {
            engine::log::error(engine::format("发现重复的key{0},将替换该key对应的值", it->first));
            it->second = std::move(value);
        }
    }
}

void LocalizedDict::UnLoad() { Ins().Dict.clear(); }

std::string LocalizedDict::Localized(std::string_view key, std::span<const engine::FormatArg> args) {
    const auto& dict = Ins().Dict;
    auto it = dict.find(std::string(key));
    std::string text;
    if (it != dict.end()) {
        text = it->second;
        if (!args.empty()) {
            try {
                // When format throws, the assignment does not happen and `text` keeps the
                // unformatted translation.
                text = engine::format(text, args);
            } catch (const engine::FormatError& e) {
                // A translation that does not match its arguments still shows.
                engine::log::error("[Localization] text " + std::string(key) +
                                   " does not match its arguments: " + e.what());
            }
        }
    }
    if (text.empty()) {
        engine::log::error("没有找到相应的本地化字符串:" + std::string(key));
        return std::string(key);
    }
    // Placeholders are resolved after formatting, so a "$$$" that came in through an argument
    // becomes a line break too.
    return LocalizedUtil::RecoverNewLine(text);
}
