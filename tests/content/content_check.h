#pragma once
// Checks of the shipped game content: the data document of each language, the
// string tables and the default save. Every check returns the faults it finds,
// each naming where it is (table, row, column) and what is wrong, so that a
// broken row is found without reading the whole document.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/tables/json_lite_db.h"

namespace content {

using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

// One fault. For a data table: the table, the row's key (its id, or "#n" for
// the n-th row when it has no readable key) and the column. For a string
// table: the table name, the text key and the language. For the save: "save",
// the member path and the member.
struct Fault {
    std::string table;
    std::string row;
    std::string column;
    std::string message;

    // "LevelData row 7010, column NextLevel: ..."
    std::string ToString() const;
};

// Everything that can be wrong inside one data document: missing tables and
// columns, cells of the wrong form, repeated keys, ids that name no row
// (items of weapons and skills, skills and weapons of heroes, maps of levels,
// elite skills, monsters of layouts, drop items, bundle awards), level chains
// that do not end or skip levels, survival stages that are not consecutive,
// and the rows the code names by id.
std::vector<Fault> CheckDataDocument(const JsonLiteDB& db);

// Where `other` (the copy of language `lang`) differs from `reference` in
// anything but its texts: the copies must hold the same rows and numbers, and
// every translated text of `other` must be translated (hold a non-Latin
// letter) wherever the reference text has Latin letters.
std::vector<Fault> CompareLanguages(const JsonLiteDB& reference, const JsonLiteDB& other, std::string_view lang,
                                    bool expect_translation);

// The two string tables of one language.
struct StringTables {
    std::string lang;
    JRef<JObject> ui;    // "UIPrefabText"
    JRef<JObject> code;  // "ClientScriptText"
};

// Every key has one non-empty text in every language, in the same table in
// every language; no key is in both tables; no table holds a key that is not
// in `keys`. A key that callers format with arguments (`format_args`: key to
// argument count) holds exactly the placeholders {0} .. {n-1}; every other
// text holds no braces (it is shown as written).
std::vector<Fault> CheckStringTables(const std::vector<std::string>& keys,
                                     const std::map<std::string, int>& format_args,
                                     const std::vector<StringTables>& langs);

// The default save: every member the profile reads, with the starting state
// (hero 8002, weapon 3005 at level 1, skill 4002 with 5 charges, level 7001,
// 500 coins, no diamonds, the five fragment stacks in order), and every id it
// names present in `db`.
std::vector<Fault> CheckDefaultSave(const JObject& save, const JsonLiteDB& db);

// The names an assets folder holds, by kind.
struct AssetNames {
    std::map<std::string, std::set<std::string>> sprites;  // atlas -> sprite names
    std::set<std::string> templates;                       // resource names ("Hero/Ranger")
    std::set<std::string> scenes;
    std::set<std::string> sounds;  // listed for the build, or shipped clips
};

// Reads them from an assets folder: the atlases of ui/atlas_sprites.json (with
// "{id}" names expanded), the templates under resources/ (any language folder
// or none), scenes/*.scene.json, the sounds of audio/sounds.json and the .wav
// and .ogg clips under resources/.
AssetNames ReadAssetNames(const std::filesystem::path& assets);

// Every name that the data document names, or that the code builds from its
// ids, and that `assets` lacks: the sprites of heroes, bosses (the monsters that
// layouts spawn as bosses), sub-weapons, magic props, main weapons, fragments
// (by stars), diamond and coin packs and the fixed reward pictures; the
// templates of heroes, monsters, skills, items, weapons and unlock effects; the
// scenes of levels and survival stages; the music of maps. A template in
// `pending` may be missing (it comes with the content that builds it); one that
// exists must leave that list.
std::vector<Fault> CheckNamedAssets(const JsonLiteDB& db, const AssetNames& assets,
                                    const std::set<std::string>& pending);

// Every scene a level or survival row names appears in `readme`.
std::vector<Fault> CheckScenesListed(const JsonLiteDB& db, std::string_view readme);

}  // namespace content
