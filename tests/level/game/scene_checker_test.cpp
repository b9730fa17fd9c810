// The level scene checker: every story level's scene against the data
// document. Each level's road line names areas of its scene, each area has
// the points its waves need (a hero point, monster points, a boss point for a
// wave with a boss) and the area number its name promises, each door's
// navigation area is the one its volume marks, each destructible's template
// names the monster row of its health record. A fault names the scene, the
// object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/test_paths.h"

namespace {

using json = nlohmann::ordered_json;

// The monster "Type" that makes a level need boss points.
constexpr int kBossElite = 102;
// The "Type" a "HeroData" row must have to serve a destructible.
constexpr int kMonsterRow = 3;

// One row of "LevelData". The layout is the row's "Data" cell, itself a JSON text, already parsed.
struct LevelRow {
    int id = 0;
    std::string scene;
    json layout;
};

// Objects of a scene file by path ("SpawnAreas/SpawnArea1").
void Index(const json& object, const std::string& parent, std::map<std::string, const json*>& out) {
    // A root object's path is its bare name; below that, names are joined with slashes.
    const std::string path = parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    // The map holds pointers into the document, which therefore has to outlive it. Of two objects
    // with the same path, the later one takes the entry.
    out[path] = &object;
    if (object.contains("children"))
        for (const json& child : object["children"]) Index(child, path, out);
}

// Finds the first component of the given type, or null if there is none. The result points into
// the object passed in and lives no longer than it.
const json* Component(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Rows of "HeroData" by id: type and template name.
struct HeroRow {
    int type = 0;
    // The bare name, such as "Crate"; template names carry "Enemy/" in front.
    std::string prefab;
};
using HeroRows = std::map<int, HeroRow>;
using Templates = std::map<std::string, json>;  // by name ("Enemy/Crate")

// What is wrong with the clips an object plays by name: each of `names` must
// be a clip of the object's clip player ("Door/open" plays as "open"), and
// each track of those clips must name a child of the object.
std::vector<std::string> ClipFaults(const json& object, const std::vector<std::string>& names) {
    // Without a player no clip can be looked up, so this one fault stands for all the names.
    const json* player = Component(object, "ClipPlayer");
    if (!player) return {"no clip player"};
    std::map<std::string, std::string> clips;  // played name -> resource
    for (const json& clip : player->value("clips", json::array())) {
        const std::string resource = clip.get<std::string>();
        // Keeps what follows the last slash: "Prop/Crate/broken" is played as "broken". With no
        // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        clips[resource.substr(resource.rfind('/') + 1)] = resource;
    }
    // Indexed with an empty parent, so the paths are relative to the object, just as the tracks
    // write them. Only the keys are used below: value() returns the array by value, so pointers
    // into it end with the loop.
    std::map<std::string, const json*> children;
    for (const json& child : object.value("children", json::array())) Index(child, "", children);
    std::vector<std::string> faults;
    for (const std::string& name : names) {
        const auto it = clips.find(name);
        if (it == clips.end()) {
            faults.push_back("no clip \"" + name + "\"");
            continue;
        }
        const auto at = test::source_dir() / ("assets/resources/" + it->second + ".clip.json");
        // The player can list a clip whose file does not exist; that is reported as a fault of its
        // own instead of failing in the parse.
        if (!std::filesystem::exists(at)) {
            faults.push_back("no clip resource " + it->second);
            continue;
        }
        const json clip = json::parse(test::read_file(at));
        for (const json& track : clip["tracks"])
            if (!children.count(track.value("path", "")))
                faults.push_back(it->second + " moves " + track.value("path", "") + ", no child of the object");
    }
    return faults;
}

// Returns whichever door component the object has, trying the kinds in this order, or null for an
// object that is no door.
const json* AnyDoor(const json& object) {
    for (const char* kind : {"Door", "AirDoor", "AnimationDoor"})
        if (const json* door = Component(object, kind)) return door;
    return nullptr;
}

// Collects the faults of one scene. The constructor indexes all objects and checks what depends on
// the scene alone; CheckLevel may then be called for any number of levels and adds what each of
// them needs. The scene document must outlive the checker, which keeps pointers into it, whereas
// heroes and templates are read during construction only.
class Checker {
public:
    Checker(std::string scene, const json& file, const HeroRows& heroes = {}, const Templates& templates = {})
        : scene_(std::move(scene)) {
        // The whole scene is indexed before anything is checked, because an area may name objects
        // that come later in the file.
        for (const json& o : file["objects"]) Index(o, "", objects_);
        for (const auto& [path, object] : objects_) {
            if (const json* area = Component(*object, "SpawnArea")) CheckArea(path, *area);
            else if (const json* door = AnyDoor(*object))
                CheckDoor(path, *object, *door);
            // Independent of the two cases above. The destructible component is looked up in the
            // template, since the placed object merely names it; an object without a template
            // searches for "" and finds nothing.
            if (const auto t = templates.find(object->value("template", "")); t != templates.end())
                if (const json* prop = Component(t->second, "DestructiableObj"))
                    CheckProp(path, t->first, *prop, t->second, heroes);
        }
    }

    // A level played in this scene.
    void CheckLevel(const LevelRow& row) {
        const std::string road = row.layout.value("RoadLine", "");
        const std::string where = "level " + std::to_string(row.id);
        // One boss in any wave makes every area on the road need a boss point, as the waves are
        // not matched to single areas here.
        bool boss = false;
        for (const json& area : row.layout["SpawnData"])
            for (const json& wave : area["Waves"])
                for (const json& monster : wave["Monsters"]) boss = boss || monster.value("Type", 0) == kBossElite;
        std::size_t from = 0;
        // Splits at the bars. Using <= lets an empty last part through: "1|" gives "1" and "", and
        // a level without a road line gives a single "". Both are reported, as an empty part names
        // no area.
        while (from <= road.size()) {
            const std::size_t bar = road.find('|', from);
            const std::string part = road.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            int n = 0;
            // stoi throws on text such as "x" and on numbers too large for an int, but accepts
            // "4b" as 4; comparing the count of characters used catches that. All bad parts end up
            // as 0.
            try {
                std::size_t used = 0;
                n = std::stoi(part, &used);
                if (used != part.size()) n = 0;
            } catch (...) {
                n = 0;
            }
            auto it = areasByNumber_.find(n);
            // The test for n <= 0 is not redundant: an area without a number is filed under 0, so
            // a bad part could otherwise match it.
            if (n <= 0 || it == areasByNumber_.end()) {
                Fault("SpawnAreas", "RoadLine of " + where, "\"" + part + "\" names no area of the scene");
            } else {
                const auto& [path, area] = *it->second;
                // A road area's faults name the level, so an area used by several levels is
                // reported once for each.
                if (!Resolves(area.value("HeroSpawnPoint", ""))) Fault(path, "HeroSpawnPoint", "missing (" + where + ")");
                // Only emptiness is checked here; whether the entries name real objects was
                // settled by CheckArea.
                if (!area.contains("EnemySpawnPoint") || area["EnemySpawnPoint"].empty())
                    Fault(path, "EnemySpawnPoint", "no monster points (" + where + ")");
                if (boss && !Resolves(area.value("BossSpawnPoint", "")))
                    Fault(path, "BossSpawnPoint", "missing for the boss wave of " + where);
            }
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }

    // In the order found: the constructor's faults first, then those of each CheckLevel call.
    std::vector<std::string> faults;

private:
    // An absent field is read as "" by the callers, and that counts as unresolved.
    bool Resolves(const std::string& path) const { return !path.empty() && objects_.count(path); }

    void Fault(const std::string& object, const std::string& field, const std::string& what) {
        faults.push_back(scene_ + ": " + object + ": " + field + ": " + what);
    }

    void CheckArea(const std::string& path, const json& area) {
        const int number = area.value("AreaNumber", 0);
        const std::string name = path.substr(path.rfind('/') + 1);
        // Number 0 stands for an absent field. Otherwise the name must end in the number:
        // "SpawnArea2" with AreaNumber 3 is a fault.
        if (number <= 0) Fault(path, "AreaNumber", "not set");
        else if (name != "SpawnArea" + std::to_string(number))
            Fault(path, "AreaNumber", std::to_string(number) + " does not match the object's name");
        // Stores a copy of the area and files its address by number. Entries of a std::map stay
        // where they are as it grows, so the address remains valid. If the number is taken, the
        // first area keeps it and this one is reported.
        if (!areasByNumber_.emplace(number, &*areas_.emplace(path, area).first).second)
            Fault(path, "AreaNumber", "another area has " + std::to_string(number));
        // Fields that are present must name real objects; absent ones pass here. Whether a hero or
        // boss point is required depends on the level and is decided in CheckLevel, while
        // SpawnTrigger is demanded of each area at the end.
        for (const char* field : {"HeroSpawnPoint", "BossSpawnPoint", "SpawnTrigger", "SavePointTrigger"})
            if (area.contains(field) && !Resolves(area[field].get<std::string>()))
                Fault(path, field, "\"" + area[field].get<std::string>() + "\" is no object of the scene");
        for (const char* list : {"EnemySpawnPoint", "EnterDoors", "NeighbourAreas", "TeleportTriggers"})
            if (area.contains(list))
                for (const json& entry : area[list])
                    if (!Resolves(entry.get<std::string>()))
                        Fault(path, list, "\"" + entry.get<std::string>() + "\" is no object of the scene");
        if (!area.contains("SpawnTrigger")) Fault(path, "SpawnTrigger", "missing: no wave could start");
    }

    void CheckDoor(const std::string& path, const json& object, const json& door) {
        // The volume must sit on the same object as the door; one on a child is not found.
        const json* volume = Component(object, "NavMeshVolume");
        // A door that leaves the field out counts as area 3, so it passes with a volume of area 3
        // and fails with one of area 4.
        const int mask = door.value("WalkAbleMask", 3);
        // Only this kind of door is checked for clips, and it needs both "open" and "close".
        if (Component(object, "AnimationDoor"))
            for (const std::string& fault : ClipFaults(object, {"open", "close"})) Fault(path, "animation", fault);
        if (!volume) Fault(path, "WalkAbleMask", "the door has no navigation volume");
        else if (volume->value("area", 0) != mask)
            Fault(path, "WalkAbleMask", std::to_string(mask) + " but the door's volume is area " +
                                            std::to_string(volume->value("area", 0)));
    }

    // A destructible breaks into its row's experience and drops: the row is a
    // monster row whose template is this one.
    void CheckProp(const std::string& path, const std::string& name, const json& prop, const json& source,
                   const HeroRows& heroes) {
        // The clips are checked against the template, where the clip player and the moved children
        // are defined. A destructible without a death animation skips this.
        if (const std::string dead = prop.value("deadAnimation", ""); !dead.empty())
            for (const std::string& fault : ClipFaults(source, {dead})) Fault(path, "deadAnimation", name + ": " + fault);
        // The three cases exclude each other: no id, an id without a row, and a row of another
        // type or template. Row 2201 with prefab "Crate" fits "Enemy/Crate" and is a fault for
        // "Enemy/Barrel".
        const int id = prop.value("HeroID", 0);
        const auto row = heroes.find(id);
        if (id == 0) Fault(path, "HeroID", name + " names no hero row: its death yields nothing");
        else if (row == heroes.end()) Fault(path, "HeroID", name + " names " + std::to_string(id) + ", no hero row");
        else if (row->second.type != kMonsterRow || "Enemy/" + row->second.prefab != name)
            Fault(path, "HeroID", "row " + std::to_string(id) + " is not the monster row of " + name);
    }

    std::string scene_;
    // Points into the document given to the constructor.
    std::map<std::string, const json*> objects_;
    std::map<std::string, json> areas_;
    // Points at entries of areas_, so a copied checker would still refer to the areas of the
    // original.
    std::map<int, const std::pair<const std::string, json>*> areasByNumber_;
};

json DataDocument() {
    return json::parse(test::read_file(test::source_dir() / "assets/resources/en/Data.json"));
}

// Maps each column's name to its position in a row. Rows are plain arrays, so readers go through
// this map and the columns may be reordered freely. "Columes" is the key as the document spells
// it.
std::map<std::string, std::size_t> Columns(const json& table) {
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < table["Columes"].size(); ++i) column[table["Columes"][i].get<std::string>()] = i;
    return column;
}

// Reads the story levels. Everything is copied out of the document, which ends with this function.
std::vector<LevelRow> StoryLevels() {
    const json doc = DataDocument();
    const json& table = doc["LevelData"];
    auto column = Columns(table);
    std::vector<LevelRow> rows;
    for (const json& row : table["Values"])
        rows.push_back({row[column["ID"]].get<int>(), row[column["Scene"]].get<std::string>(),
                        json::parse(row[column["Data"]].get<std::string>())});
    return rows;
}

// Reads "HeroData" into a map by id; if an id occurs twice, the later row replaces the earlier
// one.
HeroRows Heroes() {
    const json doc = DataDocument();
    const json& table = doc["HeroData"];
    auto column = Columns(table);
    HeroRows rows;
    for (const json& row : table["Values"])
        rows[row[column["ID"]].get<int>()] = {row[column["Type"]].get<int>(), row[column["Prefab"]].get<std::string>()};
    return rows;
}

// The templates a scene file places (by an object's "template").
Templates PlacedTemplates(const json& file) {
    std::map<std::string, const json*> objects;
    for (const json& o : file["objects"]) Index(o, "", objects);
    Templates out;
    for (const auto& [path, object] : objects) {
        const std::string name = object->value("template", "");
        // Each template is read once, however many objects are placed from it.
        if (name.empty() || out.count(name)) continue;
        const auto at = test::source_dir() / ("assets/resources/" + name + ".template.json");
        // A name without a template file gets no entry, so the checker makes no destructible check
        // for it.
        if (std::filesystem::exists(at)) out[name] = json::parse(test::read_file(at));
    }
    return out;
}

TEST(SceneChecker, EveryStoryLevelFitsItsScene) {
    std::map<std::string, std::vector<LevelRow>> byScene;
    // Grouped by scene so that each scene is read and checked once for all its levels. The row is
    // moved inside push_back, after its scene has served as the key.
    for (LevelRow& row : StoryLevels()) byScene[row.scene].push_back(std::move(row));
    ASSERT_EQ(byScene.size(), 3u);
    for (const auto& [scene, rows] : byScene) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(rows.size(), 10u);
        // Declared before the checker, which points into it, so it is also destroyed after it.
        const json file = json::parse(test::read_file(test::source_dir() / ("assets/scenes/" + scene + ".scene.json")));
        Checker checker(scene, file, Heroes(), PlacedTemplates(file));
        for (const LevelRow& row : rows) checker.CheckLevel(row);
        // Each fault becomes a failure of its own, so one run lists them all.
        for (const std::string& fault : checker.faults) ADD_FAILURE() << fault;
    }
}

TEST(SceneChecker, AnimatedPickUpsHaveTheirClips) {
    int animated = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::source_dir() / "assets/resources")) {
        const std::string file = entry.path().filename().string();
        // Covers each template whose file name starts with "Drop", whether or not a scene places
        // it.
        if (!file.starts_with("Drop") || !file.ends_with(".template.json")) continue;
        const json t = json::parse(test::read_file(entry.path()));
        const json* item = Component(t, "AnimationItem");
        // A pick-up without this component plays no clips and is passed over.
        if (!item) continue;
        ++animated;
        // Both clips are required: a field left out is looked up as "" and reported as a missing
        // clip.
        for (const std::string& fault :
             ClipFaults(t, {item->value("AnimationName", ""), item->value("DefaultAnimation", "")}))
            ADD_FAILURE() << file << ": " << fault;
    }
    // Guards against passing for nothing, as when no file matches the name pattern any more.
    EXPECT_GE(animated, 1);
}

// Feeds the checker a small scene with one mistake of nearly each kind and compares the exact
// messages. The clips "Door/open" and "Prop/Crate/broken" are the real resource files, so changing
// their tracks changes the faults expected here.
TEST(SceneChecker, FaultsNameTheSceneTheObjectAndTheField) {
    // Door2 gives no "WalkAbleMask", so the default 3 matches its volume; its faults come from the
    // clips alone. SpawnArea1 lacks just a boss point and names a door that does not exist.
    const json scene = json::parse(R"({"objects": [
      {"name": "Doors", "children": [
        {"name": "Door1", "components": [{"type": "NavMeshVolume", "area": 4}, {"type": "AirDoor", "WalkAbleMask": 3}]},
        {"name": "Door2", "components": [{"type": "NavMeshVolume", "area": 3}, {"type": "AnimationDoor"},
          {"type": "ClipPlayer", "clips": ["Door/open"]}], "children": [{"name": "LeafLeft"}]}]},
      {"name": "SpawnAreas", "children": [
        {"name": "SpawnArea1", "components": [{"type": "SpawnArea", "AreaNumber": 1,
          "HeroSpawnPoint": "SpawnAreas/SpawnArea1/Hero", "SpawnTrigger": "SpawnAreas/SpawnArea1/Go",
          "EnemySpawnPoint": ["SpawnAreas/SpawnArea1/M"], "EnterDoors": ["Doors/Door9"]}],
         "children": [{"name": "Hero"}, {"name": "Go"}, {"name": "M"}]},
        {"name": "SpawnArea2", "components": [{"type": "SpawnArea", "AreaNumber": 3}]}]},
      {"name": "Props", "children": [
        {"name": "Crate", "template": "Enemy/Crate"}, {"name": "Barrel", "template": "Enemy/Barrel"},
        {"name": "Vase", "template": "Enemy/Vase"}]}]})");
    // The clip moves Piece1 to Piece3, but the only child is "Body", so each placed copy yields
    // three faults.
    const json prop = json::parse(R"({"components": [{"type": "DestructiableObj", "HeroID": 2201,
        "deadAnimation": "broken"}, {"type": "ClipPlayer", "clips": ["Prop/Crate/broken"]}], "children": [{"name": "Body"}]})");
    // Crate and Barrel share one definition, but row 2201 belongs to "Crate", so only Barrel gets
    // a HeroID fault. Vase has no HeroID at all.
    Templates templates{{"Enemy/Crate", prop}, {"Enemy/Barrel", prop}, {"Enemy/Vase", json::parse(R"({"components": [{"type": "DestructiableObj"}]})")}};
    Checker checker("Test", scene, HeroRows{{2201, {3, "Crate"}}}, templates);
    // Of the road's parts, 1 is an area, 4 is a number no area has, and "x" is no number. The one
    // monster of type 102 makes area 1 need a boss point.
    LevelRow row{7001, "Test", json::parse(R"({"RoadLine": "1|4|x",
        "SpawnData": [{"Waves": [{"Monsters": [{"ID": 2101, "Count": 1, "Type": 102}]}]}]})")};
    checker.CheckLevel(row);
    // Compared as sets, so the order of the checks does not matter, yet a fault too many fails
    // just as one too few does.
    const std::set<std::string> got(checker.faults.begin(), checker.faults.end());
    const std::set<std::string> want{
        "Test: Doors/Door1: WalkAbleMask: 3 but the door's volume is area 4",
        "Test: Doors/Door2: animation: Door/open moves LeafRight, no child of the object",
        "Test: Doors/Door2: animation: no clip \"close\"",
        "Test: Props/Barrel: HeroID: row 2201 is not the monster row of Enemy/Barrel",
        "Test: Props/Barrel: deadAnimation: Enemy/Barrel: Prop/Crate/broken moves Piece1, no child of the object",
        "Test: Props/Barrel: deadAnimation: Enemy/Barrel: Prop/Crate/broken moves Piece2, no child of the object",
        "Test: Props/Barrel: deadAnimation: Enemy/Barrel: Prop/Crate/broken moves Piece3, no child of the object",
        "Test: Props/Crate: deadAnimation: Enemy/Crate: Prop/Crate/broken moves Piece1, no child of the object",
        "Test: Props/Crate: deadAnimation: Enemy/Crate: Prop/Crate/broken moves Piece2, no child of the object",
        "Test: Props/Crate: deadAnimation: Enemy/Crate: Prop/Crate/broken moves Piece3, no child of the object",
        "Test: Props/Vase: HeroID: Enemy/Vase names no hero row: its death yields nothing",
        "Test: SpawnAreas/SpawnArea1: EnterDoors: \"Doors/Door9\" is no object of the scene",
        "Test: SpawnAreas/SpawnArea1: BossSpawnPoint: missing for the boss wave of level 7001",
        "Test: SpawnAreas/SpawnArea2: AreaNumber: 3 does not match the object's name",
        "Test: SpawnAreas/SpawnArea2: SpawnTrigger: missing: no wave could start",
        "Test: SpawnAreas: RoadLine of level 7001: \"4\" names no area of the scene",
        "Test: SpawnAreas: RoadLine of level 7001: \"x\" names no area of the scene",
    };
    EXPECT_EQ(got, want);
}

}  // namespace
