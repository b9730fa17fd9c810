/*
 * Validates the game's content (data tables, language variants, string tables, the default save
 * and the assets that rows name) and returns the problems as a list of Fault values. Shapes()
 * describes the expected tables; DocumentChecker first tests tables, columns and cell forms
 * against it, then indexes rows by id and checks values and references between tables. The other
 * public functions are independent passes over the same kind of database, comparing it with a
 * second language, a save, a readme or the names found in an asset folder. Problems are mostly
 * collected rather than thrown, so one run shows as many as it can.
 */
#include "tests/content/content_check.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <variant>

namespace content {

namespace {

using KorviPlugin::Data::Json::JArray;
using KorviPlugin::Data::Json::JsonException;
using KorviPlugin::Data::Json::JToken;
using KorviPlugin::Data::Json::JType;
using Table = JsonLiteDB::Table;

// ------------------------------------------------------------------ forms ---

// What a cell must hold. Name and OptName are translated texts (non-empty,
// or possibly empty); the others are the same in every language.
enum class Form {
    // Must be held as an integer; a number that the parser kept as floating point is refused.
    Int,
    // Takes either kind of number, so a whole value may be written without a decimal point.
    Float,
    Bool,
    Text,
    Name,
    OptName,
    IntPair,     // "a|b", both integers: a + b * (level - 1)
    FloatPair,   // "a|b", both numbers
    OptIntPair,  // "" or "a|b"
    IdList,      // "" or integers joined by "|"
    OptId,       // "" or one integer
    SkillArg,    // "", a number, or "a|b"
    // The form check only makes sure that the cell is a text; CheckLayout parses it later. Drops
    // are handled the same way by CheckDrops.
    Layout,      // text holding a layout object
    Drops,       // text holding an array of drops
    Coordinate,  // "x-y", two integers
    Award,       // "item|amount"
};

// One expected column. The name is a view, so it has to refer to text that outlives the shape, as
// the literals in Shapes() do.
struct Column {
    std::string_view name;
    Form form;
};

// What one table must look like. Columns that a table has beyond this list are not looked at.
struct TableShape {
    std::string_view name;
    std::string_view key;  // column that names a row in messages and must be unique
    std::vector<Column> columns;
};

// The list is built on first use and then kept for the whole run. Views store pointers to its
// elements, so it must not be copied per call or changed afterwards. A table added here is picked
// up by CheckShape and CompareLanguages without further code.
const std::vector<TableShape>& Shapes() {
    using F = Form;
    // Diamond packs and coin packs share their columns.
    static const std::vector<Column> pack = {{"ID", F::Int},     {"Name", F::Name},  {"Price", F::Int},
                                             {"Amount", F::Int}, {"IsHot", F::Bool}, {"Icon", F::Text}};
    // Each entry gives the table, its key column and its columns with their forms. Misc is the one
    // table keyed by a text, in the column "Key", and IndexRows relies on that name to leave it
    // out.
    static const std::vector<TableShape> shapes = {
        {"Misc", "Key", {{"Key", F::Text}, {"Value", F::Text}}},
        {"ItemData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"Price", F::Int},
          {"Type", F::Int},
          {"Prefab", F::Text},
          {"PriceType", F::Int}}},
        {"WeaponData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"Introduce", F::Name},
          {"Prefab", F::Text},
          {"UnlockLevel", F::Int},
          {"UnLockEffect", F::Text},
          {"Stars", F::Int},
          {"IsHeroWeapon", F::Bool},
          {"BulletSpeed", F::Int},
          {"UpgradePrice", F::IntPair},
          {"UpgradeFragment", F::IntPair},
          {"Damage", F::IntPair},
          {"FireRate", F::FloatPair},
          {"CritRate", F::FloatPair},
          {"ShootRange", F::FloatPair}}},
        {"SkillData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"Prefab", F::Text},
          {"UnlockLevel", F::Int},
          {"WeaponProfile", F::OptName},
          {"Introduce", F::Name},
          {"CDTime", F::Int},
          {"AnimationIndex", F::Int},
          {"Type", F::Int},
          {"UpgradePrice", F::IntPair},
          {"MaxCount", F::Int},
          {"MoveAble", F::Bool},
          {"Display", F::Text},
          {"UnLockEffect", F::Text},
          {"IsPassive", F::Bool},
          {"Arg1", F::SkillArg},
          {"Arg2", F::SkillArg},
          {"Arg3", F::SkillArg},
          {"Arg4", F::SkillArg},
          {"Arg5", F::SkillArg}}},
        {"HeroData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"DisplayScale", F::Float},
          {"Prefab", F::Text},
          {"Type", F::Int},
          {"BodyType", F::Int},
          {"DeadWord", F::OptName},
          {"Abstract", F::Name},
          {"UnlockType", F::Int},
          {"UnlockValue", F::Int},
          {"UnlockDesc", F::OptName},
          {"Exp", F::OptIntPair},
          {"Skills", F::IdList},
          {"Weapon", F::OptId},
          {"Life", F::IntPair},
          {"AttackPower", F::FloatPair},
          {"AttackSpeed", F::FloatPair},
          {"CritRate", F::FloatPair},
          {"RunSpeed", F::Float},
          {"WalkSpeed", F::Float},
          {"AttackRange", F::Float}}},
        {"MapData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"SurviveName", F::Name},
          {"Description", F::Name},
          {"SurviveDes", F::Name},
          {"Chapter", F::Name},
          {"BGMusic", F::Text},
          {"UnLockLevel", F::Int}}},
        {"LevelData",
         "ID",
         {{"ID", F::Int},
          {"Diffuse", F::Float},
          {"NextLevel", F::Int},
          {"Name", F::Name},
          {"Data", F::Layout},
          {"DropItems", F::Drops},
          {"Coordinate", F::Coordinate},
          {"MapID", F::Int},
          {"Scene", F::Text},
          {"SavePoint", F::Bool},
          {"ShopPoint", F::Bool}}},
        {"SurvivalData",
         "ID",
         {{"ID", F::Int},
          {"Description", F::Name},
          {"Scene", F::Text},
          {"Data", F::Layout},
          {"DifficultRate", F::Int},
          {"Resetlevel", F::Int},
          {"WaveCount", F::Int},
          {"DropItems", F::Drops}}},
        {"EliteData",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"Description", F::Name},
          {"Prefix", F::Name},
          {"Skill", F::IdList},
          {"HPTime", F::Float},
          {"AttackPowerTimes", F::Float}}},
        {"Diffuse", "ID", {{"ID", F::Int}, {"Degree", F::Float}}},
        {"Hint", "ID", {{"ID", F::Int}, {"Content", F::Name}}},
        {"PlayerLevel", "Level", {{"Level", F::Int}, {"Exp", F::Int}}},
        {"Dribble",
         "BatterCount",
         {{"BatterCount", F::Int}, {"Type", F::Int}, {"BonusCount", F::Float}, {"ComboPrompt", F::OptName}}},
        {"IAP", "ID", pack},
        {"Cash", "ID", pack},
        {"Spree",
         "ID",
         {{"ID", F::Int},
          {"Name", F::Name},
          {"BtnName", F::Name},
          {"IsHot", F::Bool},
          {"IsBuyMore", F::Bool},
          {"CostType", F::Int},
          {"PayCode", F::Int},
          {"PayValue", F::Int},
          {"Award1", F::Award},
          {"Award2", F::Award},
          {"Award3", F::Award},
          {"Sort", F::Int}}},
        {"SpreeShow", "ShowPoint", {{"ShowPoint", F::Int}, {"Free", F::Int}, {"RMB", F::Int}}},
        {"ShopItem",
         "ID",
         {{"ID", F::Int}, {"Probability", F::Int}, {"OpenLevel", F::Int}, {"CloseLevel", F::Int}, {"ItemID", F::Int}}},
    };
    return shapes;
}

// Splits the columns in two for CompareLanguages: these may differ between languages, the rest
// must be equal.
bool IsTranslated(Form form) { return form == Form::Name || form == Form::OptName; }

// Item kinds, skill kinds and elite kinds as the tables store them.
constexpr int kItemCoin = 1, kItemDiamond = 2, kItemSubWeapon = 3, kItemMainWeapon = 4, kItemMagicWeapon = 5,
              kItemBuff = 6, kItemFragment1 = 7, kItemFragment5 = 11;
// These are values of SkillData's Type, which count differently from the item kinds above: a
// sub-weapon is skill kind 0 but item kind 3. CheckSkills maps one to the other.
constexpr int kSkillSubWeapon = 0, kSkillMagicProp = 1, kSkillAssistant = 2, kSkillEnemy = 3;
constexpr int kHeroMain = 1, kHeroAssistant = 2, kHeroMonster = 3;
// Kinds 101 and 102 need no EliteData row; 103 to 110 each do. The comparisons below use this
// order, so the constants have to stay in sequence.
constexpr int kEliteNormal = 101, kEliteBoss = 102, kEliteLast = 110;

// Music names the level music may take (the sound controller's names).
const std::set<std::string, std::less<>> kMusic = {"Music_Menu", "Music_Game1", "Music_Game2"};

// ------------------------------------------------------------ text forms ---

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into `text`, so the text must outlive them. There is at least one part,
    // even for an empty text, which is why callers may read element 0 without a test.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        // May equal the size of the text, and substr then gives an empty part: "4101|" splits into
        // "4101" and "".
        start = at + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    // from_chars stops at the first character it cannot use and skips no blanks, so the end
    // pointer shows whether the whole text was a number. "12x", " 5" and "+5" fail, and so does
    // 3000000000, which does not fit an int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    // The same rules as ParseInt, with fractions and exponents allowed: "0.5", "3" and "1e3" pass,
    // "0.5s" does not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

bool IsIntPair(std::string_view text) {
    const auto parts = Split(text, '|');
    // "100|20" passes; "100", "100|" and "1|2|3" do not, since there must be exactly two parts and
    // neither may be empty.
    return parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]);
}

bool IsNumberPair(std::string_view text) {
    // Integers count as numbers here, so "100|15" passes as well as "2|0.5".
    const auto parts = Split(text, '|');
    return parts.size() == 2 && ParseNumber(parts[0]) && ParseNumber(parts[1]);
}

// The ids of an id list ("", "4101" or "4101|4102"); nullopt when one is no integer.
std::optional<std::vector<int>> ParseIds(std::string_view text) {
    std::vector<int> ids;
    // An empty text is a valid list of no ids, different from nullopt for a malformed one. Without
    // this line Split would yield one empty part and "" would be refused.
    if (text.empty()) return ids;
    for (std::string_view part : Split(text, '|')) {
        const auto id = ParseInt(part);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

bool IsIntegral(const JToken& cell) {
    // Looks at the type the value is stored as, not at its size or fraction, so both integer
    // widths pass and a double does not.
    const auto value = cell.GetValue();
    return std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::int64_t>(value);
}

bool HasLatinLetter(std::string_view text) {
    for (char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

bool HasNonAscii(std::string_view text) {
    for (char c : text) {
        // char may be signed, in which case the bytes of a non-ASCII UTF-8 character are negative;
        // the cast makes the comparison with 0x80 work on either kind of platform.
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// The placeholders {0}, {1}, ... of a format text, in order of appearance.
std::set<std::string> Placeholders(std::string_view text) {
    // A set merges repeats and sorts, so "{1} of {0}, {1}" gives {0} and {1}. That suits the
    // caller, as a translation may use its placeholders in another order or more than once.
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        // An opening brace without a closing one ends the search; the placeholders found so far
        // are kept.
        if (end == std::string_view::npos) break;
        found.insert(std::string(text.substr(at, end - at + 1)));
    }
    return found;
}

// ---------------------------------------------------------------- views ---

// One table of the document with its shape: cells by row and column name.
struct View {
    const TableShape* shape = nullptr;
    // Null when the document lacks the table. The shared pointer keeps a table alive as long as
    // the view.
    std::shared_ptr<const Table> table;

    // Zero for an absent table, so the row loops of the checks below simply do nothing for it.
    int Rows() const { return table ? table->RowsCount() : 0; }
    // Can be null, for one when the table is absent. The typed readers below turn that into a
    // neutral value, while FormProblem reports it.
    const JToken* Cell(int row, std::string_view column) const {
        return table ? table->FindValue(row, table->GetColumeOrdinal(column)) : nullptr;
    }
    // Gives 0 for an absent or non-numeric cell, so the row checks can run on tables whose shape
    // is already reported as wrong. A check that treats 0 as special also sees such cells as 0.
    int Int(int row, std::string_view column) const {
        const JToken* cell = Cell(row, column);
        return cell && cell->IsNumber() ? cell->AsInt() : 0;
    }
    double Number(int row, std::string_view column) const {
        const JToken* cell = Cell(row, column);
        return cell && cell->IsNumber() ? cell->AsDouble() : 0;
    }
    bool Bool(int row, std::string_view column) const {
        const JToken* cell = Cell(row, column);
        return cell && cell->IsBool() && cell->AsBool();
    }
    // Returns a copy, or an empty text for anything but a string. Views split from the result are
    // valid only while that copy lives.
    std::string Text(int row, std::string_view column) const {
        const JToken* cell = Cell(row, column);
        return cell && cell->IsString() ? cell->AsString() : std::string();
    }
    // The row's key as messages name it.
    std::string Key(int row) const {
        // A usable key is shown as its text, such as 8002. Otherwise the row index stands in, such
        // as "#3", which also keeps rows without a key distinct in the duplicate test of
        // CheckShape.
        const JToken* cell = shape ? Cell(row, shape->key) : nullptr;
        if (cell && (cell->IsNumber() || cell->IsString())) return cell->ToString();
        return "#" + std::to_string(row);
    }
};

// Holds one view for each shape, an id index and the growing fault list. It is meant for a single
// Run: the shape pass does not need the index, while the checks after IndexRows do.
class DocumentChecker {
public:
    explicit DocumentChecker(const JsonLiteDB& db) {
        // Every shape gets a view even when the database has no such table, so a lookup by a name
        // from Shapes() succeeds and absence shows as a null table inside it.
        for (const TableShape& shape : Shapes()) views_[std::string(shape.name)] = View{&shape, db[shape.name]};
    }

    std::vector<Fault> Run() {
        // Comes first so that malformed cells are reported once here; the later checks parse them
        // again and skip quietly what does not parse.
        for (const TableShape& shape : Shapes()) CheckShape(views_.at(std::string(shape.name)));
        // Has, Row, ItemType and IsMonster read this index, and before it is filled they would
        // find no id at all.
        IndexRows();
        CheckItems();
        CheckWeapons();
        CheckSkills();
        CheckHeroes();
        CheckMaps();
        CheckLevels();
        CheckSurvival();
        CheckElites();
        CheckSideTables();
        CheckShopTables();
        CheckNamedIds();
        // Moves the list out, which leaves the checker without its results; a second Run would not
        // return them again.
        return std::move(faults_);
    }

private:
    // at() throws for a name that is not in Shapes(), so a mistyped table name in a check fails
    // loudly.
    const View& Get(std::string_view name) const { return views_.at(std::string(name)); }

    // The plain form, for faults that belong to no existing row, such as an absent id or setting.
    // The overload below takes the table name and row key from a view.
    void Add(std::string_view table, std::string row, std::string_view column, std::string message) {
        faults_.push_back(Fault{std::string(table), std::move(row), std::string(column), std::move(message)});
    }
    void Add(const View& view, int row, std::string_view column, std::string message) {
        Add(view.shape->name, view.Key(row), column, std::move(message));
    }

    // Tables, columns and the form of every cell.
    void CheckShape(const View& view) {
        const TableShape& shape = *view.shape;
        // Without a table there is nothing more to test, and the return keeps the fault list to
        // one entry for it.
        if (!view.table) {
            Add(shape.name, "-", "-", "the table is missing");
            return;
        }
        for (const Column& column : shape.columns) {
            if (view.table->GetColumeOrdinal(column.name) < 0)
                Add(shape.name, "-", column.name, "the column is missing");
        }
        std::set<std::string> keys;
        for (int row = 0; row < view.Rows(); ++row) {
            // Keys are compared in the text form that messages use. The first row of a repeated
            // key passes and each later one is reported.
            if (!keys.insert(view.Key(row)).second) Add(view, row, shape.key, "the key is repeated");
            // A table without a Type column reads as 0 here, which is not the enemy kind, so the
            // exemption below then does not apply.
            const bool enemy_skill = shape.name == "SkillData" && view.Int(row, "Type") == kSkillEnemy;
            for (const Column& column : shape.columns) {
                // Already reported once for the table; without this skip the same column would be
                // reported again for each row.
                if (view.table->GetColumeOrdinal(column.name) < 0) continue;
                // Enemy skills are not upgraded or bought: their price and count are not read.
                if (enemy_skill && (column.name == "UpgradePrice" || column.name == "MaxCount")) continue;
                if (auto problem = FormProblem(column.form, view.Cell(row, column.name))) {
                    Add(view, row, column.name, *problem);
                }
            }
        }
    }

    static std::optional<std::string> FormProblem(Form form, const JToken* cell) {
        // Returns the message for a cell that does not fit, or nullopt. Numbers and booleans are
        // settled in the first switch; everything that gets past it must be a text and is parsed
        // in the second.
        if (!cell) return "the cell is missing";
        switch (form) {
            case Form::Int:
                if (!cell->IsNumber() || !IsIntegral(*cell)) return "expected an integer, found " + cell->ToString();
                return std::nullopt;
            case Form::Float:
                if (!cell->IsNumber()) return "expected a number, found " + cell->ToString();
                return std::nullopt;
            case Form::Bool:
                if (!cell->IsBool()) return "expected true or false, found " + cell->ToString();
                return std::nullopt;
            default: break;
        }
        if (!cell->IsString()) return "expected a text, found " + cell->ToString();
        const std::string& text = cell->AsString();
        switch (form) {
            case Form::Name:
                // Here lies the difference between Name and OptName: OptName falls to the default
                // branch, where an empty text is accepted.
                if (text.empty()) return std::string("the text is empty");
                break;
            case Form::IntPair:
                if (!IsIntPair(text)) return "expected two integers joined by |, found \"" + text + "\"";
                break;
            case Form::FloatPair:
                if (!IsNumberPair(text)) return "expected two numbers joined by |, found \"" + text + "\"";
                break;
            case Form::OptIntPair:
                if (!text.empty() && !IsIntPair(text))
                    return "expected \"\" or two integers joined by |, found \"" + text + "\"";
                break;
            case Form::IdList:
                // An empty list passes, because ParseIds returns an empty vector for it and not
                // nullopt.
                if (!ParseIds(text)) return "expected ids joined by |, found \"" + text + "\"";
                break;
            case Form::OptId:
                if (!text.empty() && !ParseInt(text)) return "expected one id or \"\", found \"" + text + "\"";
                break;
            case Form::SkillArg:
                // "3", "10|2" and "" pass. A third part, as in "1|2|3", is refused by both the
                // number and the pair test.
                if (!text.empty() && !ParseNumber(text) && !IsNumberPair(text)) {
                    return "expected \"\", a number or two numbers joined by |, found \"" + text + "\"";
                }
                break;
            case Form::Coordinate: {
                // The separator is also the minus sign, so negative coordinates cannot be written:
                // "3-7" has two parts, but "-1-2" splits into three and is refused.
                const auto parts = Split(text, '-');
                if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseInt(parts[1])) {
                    return "expected two integers joined by -, found \"" + text + "\"";
                }
                break;
            }
            case Form::Award: {
                const auto parts = Split(text, '|');
                // Only the form is tested here. Whether the item exists is looked up in
                // CheckShopTables.
                if (parts.size() != 2 || !ParseInt(parts[0]) || !ParseInt(parts[1])) {
                    return "expected an item id and an amount joined by |, found \"" + text + "\"";
                }
                break;
            }
            default:  // Text, OptName, Layout and Drops: their content is checked with the rows
                break;
        }
        return std::nullopt;
    }

    void IndexRows() {
        for (const auto& [name, view] : views_) {
            // Misc has texts as keys, which Int would turn into 0 for each row, so it stays out of
            // the index; CheckSideTables builds a map of its own for it.
            if (!view.table || view.shape->key == "Key") continue;
            auto& index = rows_[name];
            // emplace keeps the first row when an id is repeated, so lookups agree on one row
            // while CheckShape reports the repetition.
            for (int row = 0; row < view.Rows(); ++row) index.emplace(view.Int(row, view.shape->key), row);
        }
    }
    // The row index of an id in a table, or nullopt.
    std::optional<int> Row(std::string_view table, int id) const {
        // Both an unknown table and an unknown id end in nullopt. An absent table has no entry in
        // rows_, so references into it are reported as absent rows.
        const auto found = rows_.find(std::string(table));
        if (found == rows_.end()) return std::nullopt;
        const auto row = found->second.find(id);
        if (row == found->second.end()) return std::nullopt;
        return row->second;
    }
    bool Has(std::string_view table, int id) const { return Row(table, id).has_value(); }
    // nullopt means that there is no such item; callers tell that apart from an item of the wrong
    // kind.
    std::optional<int> ItemType(int id) const {
        const auto row = Row("ItemData", id);
        if (!row) return std::nullopt;
        return Get("ItemData").Int(*row, "Type");
    }
    // False for an id without a hero row as well as for main heroes and assistants.
    bool IsMonster(int id) const {
        const auto row = Row("HeroData", id);
        return row && Get("HeroData").Int(*row, "Type") == kHeroMonster;
    }

    void CheckItems() {
        const View& items = Get("ItemData");
        for (int row = 0; row < items.Rows(); ++row) {
            const int type = items.Int(row, "Type");
            // The item kinds run from 1 to 11 without gaps, so a range test is enough.
            if (type < kItemCoin || type > kItemFragment5)
                Add(items, row, "Type", "no item kind " + std::to_string(type));
            if (items.Text(row, "Prefab").empty()) Add(items, row, "Prefab", "the pick-up template is empty");
            if (items.Int(row, "Price") < 0) Add(items, row, "Price", "the price is negative");
        }
    }

    void CheckWeapons() {
        const View& weapons = Get("WeaponData");
        // Each template may serve one weapon only, so the paths seen so far are collected while
        // the rows go by.
        std::set<std::string> prefabs;
        for (int row = 0; row < weapons.Rows(); ++row) {
            const int id = weapons.Int(row, "ID");
            // Weapons and items share their ids: weapon 3005 needs an item row 3005, and that row
            // must be of the main weapon kind.
            const auto item = ItemType(id);
            if (!item) {
                Add(weapons, row, "ID", "no item row " + std::to_string(id) + " (buying and listing read its price)");
            } else if (*item != kItemMainWeapon) {
                Add(weapons, row, "ID", "item row " + std::to_string(id) + " is not a main weapon");
            }
            // A cell that is absent or no number reads as 0 and is reported here too, in addition
            // to its shape fault.
            const int stars = weapons.Int(row, "Stars");
            if (stars < 1 || stars > 5) Add(weapons, row, "Stars", "stars must be 1 to 5 (one fragment kind each)");
            // Only the first number of the pair is tested: "2|0.5" gives 2. A text that does not
            // parse is skipped, since CheckShape has reported it. The temporary text lives to the
            // end of this expression, and what is kept is a number, not a view into it.
            if (auto rate = ParseNumber(Split(weapons.Text(row, "FireRate"), '|')[0]); rate && *rate <= 0) {
                Add(weapons, row, "FireRate", "the fire rate must be above 0");
            }
            if (!prefabs.insert(weapons.Text(row, "Prefab")).second)
                Add(weapons, row, "Prefab", "the template is used twice");
        }
    }

    void CheckSkills() {
        const View& skills = Get("SkillData");
        std::set<std::string> prefabs;
        for (int row = 0; row < skills.Rows(); ++row) {
            const int id = skills.Int(row, "ID");
            const int type = skills.Int(row, "Type");
            if (type < kSkillSubWeapon || type > kSkillEnemy)
                Add(skills, row, "Type", "no skill kind " + std::to_string(type));
            // Which item kind the row of the same id must have. A sub-weapon (0) needs an item of
            // kind 3, a magic prop (1) one of kind 5 and an assistant (2) one of kind 6. Enemy
            // skills have no entry, so they need no item row.
            const std::map<int, int> item_kind = {
                {kSkillSubWeapon, kItemSubWeapon}, {kSkillMagicProp, kItemMagicWeapon}, {kSkillAssistant, kItemBuff}};
            if (const auto kind = item_kind.find(type); kind != item_kind.end()) {
                const auto item = ItemType(id);
                if (!item) {
                    Add(skills, row, "ID", "no item row " + std::to_string(id));
                } else if (*item != kind->second) {
                    Add(skills, row, "ID",
                        "item row " + std::to_string(id) + " has kind " + std::to_string(*item) + ", expected " +
                            std::to_string(kind->second));
                }
            }
            // Limited to sub-weapons, because the count is not read for enemy skills and other
            // kinds are not held to a minimum here.
            if (type == kSkillSubWeapon && skills.Int(row, "MaxCount") < 1) {
                Add(skills, row, "MaxCount", "a sub-weapon must allow at least one charge");
            }
            if (skills.Int(row, "CDTime") < 0) Add(skills, row, "CDTime", "the cool-down is negative");
            if (skills.Text(row, "Prefab").empty()) Add(skills, row, "Prefab", "the template is empty");
            // An empty cell takes part as well, so a second row without a template is reported
            // both as empty and as used twice.
            if (!prefabs.insert(skills.Text(row, "Prefab")).second)
                Add(skills, row, "Prefab", "the template is used twice");
        }
    }

    // Shared by heroes and elites. Each unknown id gives a fault of its own, so "4101|4999" with
    // one bad id names just that one.
    void CheckSkillIds(const View& view, int row, std::string_view column) {
        const auto ids = ParseIds(view.Text(row, column));
        if (!ids) return;  // reported with the shape
        for (int id : *ids) {
            if (!Has("SkillData", id)) Add(view, row, column, "no skill row " + std::to_string(id));
        }
    }

    void CheckHeroes() {
        const View& heroes = Get("HeroData");
        std::set<std::string> templates;
        for (int row = 0; row < heroes.Rows(); ++row) {
            const int type = heroes.Int(row, "Type");
            if (type < kHeroMain || type > kHeroMonster)
                Add(heroes, row, "Type", "no hero kind " + std::to_string(type));
            const int body = heroes.Int(row, "BodyType");
            if (body < 1 || body > 4) Add(heroes, row, "BodyType", "no body kind " + std::to_string(body));
            CheckSkillIds(heroes, row, "Skills");
            if (const std::string weapon = heroes.Text(row, "Weapon"); !weapon.empty()) {
                // The weapon cell holds one id as text. An empty cell means no weapon and is
                // passed over, and a text that is no integer has its fault from the shape check.
                if (const auto id = ParseInt(weapon); id && !Has("WeaponData", *id)) {
                    Add(heroes, row, "Weapon", "no weapon row " + weapon);
                }
            }
            const int unlock = heroes.Int(row, "UnlockType");
            // Five rules are known, numbered from -1 to 3.
            if (unlock < -1 || unlock > 3) Add(heroes, row, "UnlockType", "no unlock rule " + std::to_string(unlock));
            // For unlock type 0 the value is a level id, as with a hero opened by level 7002. It
            // is tested for main heroes only; other types give the number another meaning.
            if (type == kHeroMain && unlock == 0 && !Has("LevelData", heroes.Int(row, "UnlockValue"))) {
                Add(heroes, row, "UnlockValue", "a story unlock must name a level");
            }
            // Kept rows preload their template by path: two rows must not share one.
            if (type != kHeroAssistant) {
                // The folder is part of what must be unique, so a main hero and a monster may both
                // have a prefab "p1": the paths are "Hero/p1" and "Enemy/p1". Assistants are not
                // compared.
                const std::string path = (type == kHeroMain ? "Hero/" : "Enemy/") + heroes.Text(row, "Prefab");
                if (!templates.insert(path).second)
                    Add(heroes, row, "Prefab", "the template " + path + " is used twice");
            }
            // The life at level 1 is the first number, 100 in "100|20"; the growth after the bar
            // is not tested.
            if (auto life = ParseInt(Split(heroes.Text(row, "Life"), '|')[0]); life && *life <= 0) {
                Add(heroes, row, "Life", "life must be above 0");
            }
        }
    }

    void CheckMaps() {
        const View& maps = Get("MapData");
        for (int row = 0; row < maps.Rows(); ++row) {
            // The cell has to match one of three fixed names exactly. CheckNamedAssets asks
            // separately whether a sound of that name exists.
            if (!kMusic.count(maps.Text(row, "BGMusic"))) {
                Add(maps, row, "BGMusic", "\"" + maps.Text(row, "BGMusic") + "\" is no music name");
            }
        }
    }

    // A layout cell: the waves of its first area, every monster a monster row
    // with its elite kind given. Story levels spawn a boss only in wave 0: the
    // reinforcements of a boss level are drawn from waves 1 .. n - 1.
    void CheckLayout(const View& view, int row, bool story) {
        // Problems that leave nothing to walk through return at once, while those of a single wave
        // or monster are recorded and the loop goes on, so one run lists them together.
        const std::string text = view.Text(row, "Data");
        JRef<JObject> layout;
        // Broken JSON must not end the whole run, so the exception becomes a fault on this row.
        try {
            layout = JObject::Parse(text);
        } catch (const JsonException& error) {
            Add(view, row, "Data", std::string("the layout is not a JSON object: ") + error.what());
            return;
        }
        if (!layout) {
            Add(view, row, "Data", "the layout is empty");
            return;
        }
        const JToken* areas = layout->Find("SpawnData");
        if (!areas || !areas->IsArray() || areas->Count() == 0) {
            Add(view, row, "Data", "\"SpawnData\" must be a non-empty array of areas");
            return;
        }
        // Not fatal, as the waves can be read without it. An empty text passes, for an area list
        // may be empty.
        if (const JToken* road = layout->Find("RoadLine"); !road || !road->IsString() || !ParseIds(road->AsString())) {
            Add(view, row, "Data", "\"RoadLine\" must be area numbers joined by |");
        }
        // Later areas are not examined. The reference is kept in a local so that the pointers
        // taken from it below stay valid.
        const JRef<JToken> first = (*areas)[0];
        const JToken* waves = first->IsObject() ? first->AsObject()->Find("Waves") : nullptr;
        if (!waves || !waves->IsArray() || waves->Count() == 0) {
            Add(view, row, "Data", "the first area must have waves");
            return;
        }
        // Set when a valid boss entry turns up in any wave; the rule after the loop needs to know
        // it once the waves are through.
        bool boss_level = false;
        for (int w = 0; w < waves->Count(); ++w) {
            const JRef<JToken> wave = (*waves)[w];
            const JToken* monsters = wave->IsObject() ? wave->AsObject()->Find("Monsters") : nullptr;
            // Waves are counted from 0 in messages, as in the rule about bosses.
            const std::string where = "wave " + std::to_string(w);
            if (!monsters || !monsters->IsArray() || monsters->Count() == 0) {
                Add(view, row, "Data", where + " has no monsters");
                continue;
            }
            for (const JRef<JToken>& monster : *monsters->AsCollection()) {
                const JObject* entry = monster->IsObject() ? static_cast<const JObject*>(monster.get()) : nullptr;
                const JToken* id = entry ? entry->Find("ID") : nullptr;
                const JToken* level = entry ? entry->Find("Level") : nullptr;
                const JToken* count = entry ? entry->Find("Count") : nullptr;
                const JToken* kind = entry ? entry->Find("Type") : nullptr;
                // The three numbers are required together, because the tests that follow read them
                // without asking again. An entry without them is reported once and skipped.
                if (!id || !id->IsNumber() || !level || !level->IsNumber() || !count || !count->IsNumber()) {
                    Add(view, row, "Data", where + ": a monster needs \"ID\", \"Level\" and \"Count\"");
                    continue;
                }
                const std::string name = where + ", monster " + id->ToString();
                // No skip after this fault or the next: level, count and elite kind can be judged
                // without a hero row, so one entry may yield several faults.
                if (!IsMonster(id->AsInt())) Add(view, row, "Data", name + " is not a monster row of HeroData");
                if (level->AsInt() < 1 || count->AsInt() < 1)
                    Add(view, row, "Data", name + " needs level and count of 1 or more");
                // Without "Type" a monster spawns as Agility (105), not as a normal one.
                if (!kind || !kind->IsNumber()) {
                    Add(view, row, "Data", name + " has no \"Type\"");
                    continue;
                }
                const int elite = kind->AsInt();
                // The order of the branches matters. Kind 111 is out of range, 103 needs an
                // EliteData row, 102 is the boss, and 101 falls through with nothing more to ask.
                if (elite < kEliteNormal || elite > kEliteLast) {
                    Add(view, row, "Data", name + " has no elite kind " + std::to_string(elite));
                } else if (elite > kEliteBoss && !Has("EliteData", elite)) {
                    Add(view, row, "Data",
                        name + " is elite kind " + std::to_string(elite) + ", which has no EliteData row");
                } else if (elite == kEliteBoss) {
                    boss_level = true;
                    // A boss without a hero row is already reported as no monster, so its skills
                    // are looked at only when the row exists.
                    if (const auto hero = Row("HeroData", id->AsInt())) {
                        const auto skills = ParseIds(Get("HeroData").Text(*hero, "Skills"));
                        // "4101|4102" is enough, "4101" is not. A list that does not parse counts
                        // as too short as well.
                        if (!skills || skills->size() < 2) {
                            Add(view, row, "Data", name + " is a boss with fewer than two skills");
                        }
                    }
                    // Survival layouts come in with `story` false and may place a boss in any
                    // wave.
                    if (story && w != 0)
                        Add(view, row, "Data", name + " is a boss outside wave 0 (reinforcements repeat it)");
                }
            }
        }
        // Reinforcements come from the waves after the first, so a boss level with a single wave
        // would have none to draw from.
        if (story && boss_level && waves->Count() < 2) Add(view, row, "Data", "a boss level needs reinforcement waves");
    }

    void CheckDrops(const View& view, int row) {
        // Follows the pattern of CheckLayout: a text that is no JSON array ends the check for this
        // row, while a bad entry is reported and the next one is read. An empty array passes.
        const std::string text = view.Text(row, "DropItems");
        JRef<JToken> drops;
        try {
            drops = JToken::Parse(text);
        } catch (const JsonException& error) {
            Add(view, row, "DropItems", std::string("the drops are not JSON: ") + error.what());
            return;
        }
        if (!drops || !drops->IsArray()) {
            Add(view, row, "DropItems", "the drops must be an array");
            return;
        }
        for (const JRef<JToken>& drop : *drops->AsCollection()) {
            const JObject* entry = drop->IsObject() ? static_cast<const JObject*>(drop.get()) : nullptr;
            const char* members[] = {"ID", "Probability", "Min", "Max", "DropMonster"};
            // Stays true only if the entry is an object and each of the five members is a number.
            // The reads below depend on it, as they dereference Find without a test.
            bool complete = entry != nullptr;
            for (const char* member : members) {
                const JToken* value = entry ? entry->Find(member) : nullptr;
                complete = complete && value && value->IsNumber();
            }
            if (!complete) {
                Add(view, row, "DropItems",
                    "a drop needs \"ID\", \"Probability\", \"Min\", \"Max\" and \"DropMonster\"");
                continue;
            }
            const int id = entry->Find("ID")->AsInt();
            const std::string name = "drop of item " + std::to_string(id);
            if (!Has("ItemData", id)) Add(view, row, "DropItems", name + ": no such item row");
            const int probability = entry->Find("Probability")->AsInt();
            // Both ends count as valid, so 0 and 101 pass and 102 is reported.
            if (probability < 0 || probability > 101)
                Add(view, row, "DropItems", name + ": probability outside 0..101");
            const int min = entry->Find("Min")->AsInt();
            const int max = entry->Find("Max")->AsInt();
            // Equal bounds are allowed and give a fixed amount; a negative Max is caught too,
            // because Min would then be negative or above it.
            if (min < 0 || min > max) Add(view, row, "DropItems", name + ": needs 0 <= Min <= Max");
            const int monster = entry->Find("DropMonster")->AsInt();
            // Zero means that no particular monster is named. Another number has to be a hero row
            // of the monster kind.
            if (monster != 0 && !IsMonster(monster)) {
                Add(view, row, "DropItems", name + ": DropMonster " + std::to_string(monster) + " is no monster row");
            }
        }
    }

    void CheckLevels() {
        const View& levels = Get("LevelData");
        for (int row = 0; row < levels.Rows(); ++row) {
            const int map = levels.Int(row, "MapID");
            if (!Has("MapData", map)) Add(levels, row, "MapID", "no map row " + std::to_string(map));
            if (levels.Text(row, "Scene").empty()) Add(levels, row, "Scene", "the scene is empty");
            if (levels.Number(row, "Diffuse") <= 0)
                Add(levels, row, "Diffuse", "the difficulty factor must be above 0");
            const int next = levels.Int(row, "NextLevel");
            if (next != 0) {
                // next_row stays in scope in the else branch, so the level is looked up once for
                // both tests. A next level of 0 marks the end and is not looked up.
                if (const auto next_row = Row("LevelData", next); !next_row) {
                    Add(levels, row, "NextLevel", "no level row " + std::to_string(next));
                } else if (levels.Int(*next_row, "MapID") != map) {
                    Add(levels, row, "NextLevel", "level " + std::to_string(next) + " belongs to another map");
                }
            }
            // `true` turns on the boss rules for story levels.
            CheckLayout(levels, row, true);
            CheckDrops(levels, row);
        }
        // Each map's levels form one chain from its first level (in table order,
        // where the next chapter starts) to a level without a next one.
        std::map<int, std::vector<int>> by_map;
        // Holds row indices in table order, so the first entry of each list is the level where
        // that map's chain starts.
        for (int row = 0; row < levels.Rows(); ++row) by_map[levels.Int(row, "MapID")].push_back(row);
        for (const auto& [map, rows] : by_map) {
            // Also row indices, with the start already included, so that a chain leading back to
            // its first level is noticed.
            std::set<int> visited{rows.front()};
            for (int row = rows.front();;) {
                const int next = levels.Int(row, "NextLevel");
                const auto next_row = next == 0 ? std::nullopt : Row("LevelData", next);
                // Ends the walk at the last level and at a next level that is absent or on another
                // map; the loop above has reported the latter two.
                if (!next_row || levels.Int(*next_row, "MapID") != map) break;
                // insert fails for a row that was seen before. With 7001 to 7002 and back to 7001
                // the fault falls on 7002, and the break keeps the walk from going on for ever.
                if (!visited.insert(*next_row).second) {
                    Add(levels, row, "NextLevel", "the chain of map " + std::to_string(map) + " runs in a circle");
                    break;
                }
                row = *next_row;
            }
            for (int member : rows) {
                // A level that no step led to is cut off from the story of its map. After a broken
                // link this names the levels behind it, next to the fault of the link itself.
                if (!visited.count(member)) {
                    Add(levels, member, "ID", "not reached from the first level of map " + std::to_string(map));
                }
            }
        }
    }

    // The survival run plays 9001.. on map 1001 and 9021.. on the other maps,
    // moving to the next id and back to the first after 9020 and 9040.
    void CheckSurvival() {
        const View& stages = Get("SurvivalData");
        for (int row = 0; row < stages.Rows(); ++row) {
            const int id = stages.Int(row, "ID");
            // The numbers below lean on this range; a stage outside it is reported but still goes
            // through the remaining tests.
            if (id < 9001 || id > 9040) Add(stages, row, "ID", "stage ids run from 9001 to 9040");
            if (stages.Int(row, "WaveCount") < 1) Add(stages, row, "WaveCount", "a stage needs at least one wave");
            if (stages.Int(row, "Resetlevel") < 0) Add(stages, row, "Resetlevel", "the level gain is negative");
            // Stage 9005 needs 9006. The last stages of the two runs, 9020 and 9040, go back to
            // the start and so need no successor.
            if (id != 9020 && id != 9040 && !Has("SurvivalData", id + 1)) {
                Add(stages, row, "ID", "stage " + std::to_string(id + 1) + " that follows is missing");
            }
            // A run stays in the scene of its first stage.
            const int first = id <= 9020 ? 9001 : 9021;
            if (const auto first_row = Row("SurvivalData", first);
                first_row && stages.Text(*first_row, "Scene") != stages.Text(row, "Scene")) {
                Add(stages, row, "Scene", "differs from the scene of stage " + std::to_string(first));
            }
            // `false` leaves out the boss rules, which are for story levels.
            CheckLayout(stages, row, false);
            CheckDrops(stages, row);
        }
        // The row loop cannot notice a run that has no rows at all, so both starts are asked for
        // by id.
        for (int first : {9001, 9021}) {
            if (!Has("SurvivalData", first))
                Add("SurvivalData", std::to_string(first), "ID", "the first stage is missing");
        }
    }

    void CheckElites() {
        const View& elites = Get("EliteData");
        for (int row = 0; row < elites.Rows(); ++row) {
            const int id = elites.Int(row, "ID");
            // Kinds 101 and 102 have no row of their own, so an elite row starts at 103.
            if (id <= kEliteBoss || id > kEliteLast) Add(elites, row, "ID", "elite rows are kinds 103 to 110");
            CheckSkillIds(elites, row, "Skill");
            if (elites.Number(row, "HPTime") <= 0) Add(elites, row, "HPTime", "the factor must be above 0");
        }
        // The reverse of the test above: each kind from 103 to 110 must be there, whether or not a
        // layout uses it.
        for (int kind = kEliteBoss + 1; kind <= kEliteLast; ++kind) {
            if (!Has("EliteData", kind)) Add("EliteData", std::to_string(kind), "ID", "the elite kind has no row");
        }
    }

    void CheckSideTables() {
        const View& misc = Get("Misc");
        std::map<std::string, int, std::less<>> misc_rows;
        // The first row of a repeated key counts, as in IndexRows.
        for (int row = 0; row < misc.Rows(); ++row) misc_rows.emplace(misc.Text(row, "Key"), row);
        // The flag says whether the value must be an integer: the counts must, while the intervals
        // may have fractions.
        const std::pair<const char*, bool> settings[] = {
            {"Level.EnemySpawnInterval", false},    {"Survival.EnemySpawnInterval", false},
            {"Level.EnemySpawnMinCount", true},     {"Survival.EnemySpawnMinCount", true},
            {"Level.BossEnemySpawnMinCount", true}, {"Level.BossEnemyCheckInterval", false},
            {"General.MultiKillInterval", false}};
        for (const auto& [key, integer] : settings) {
            const auto found = misc_rows.find(key);
            if (found == misc_rows.end()) {
                Add("Misc", key, "Value", "the setting is missing (it would read as 0)");
                continue;
            }
            const std::string value = misc.Text(found->second, "Value");
            // "3.7" is good for an interval but not for a count, and "3" is good for both.
            const bool ok = integer ? ParseInt(value).has_value() : ParseNumber(value).has_value();
            if (!ok) Add("Misc", key, "Value", "\"" + value + (integer ? "\" is no integer" : "\" is no number"));
        }

        const View& dribble = Get("Dribble");
        // Asks for exactly the tiers 0, 10, 20, 30, 40 and 50; rows with other counts are not
        // objected to.
        for (int tier = 0; tier <= 50; tier += 10) {
            if (!Has("Dribble", tier)) Add("Dribble", std::to_string(tier), "BatterCount", "the combo tier has no row");
        }
        for (int row = 0; row < dribble.Rows(); ++row) {
            if (dribble.Int(row, "Type") != 1) Add(dribble, row, "Type", "the only bonus kind is 1 (damage)");
        }

        const View& levels = Get("PlayerLevel");
        // Asks for as many levels as there are rows. With the levels 1, 2 and 4 that is three, and
        // level 3 is reported; a gap therefore shows without knowing the highest level.
        for (int level = 1; level <= levels.Rows(); ++level) {
            const auto row = Row("PlayerLevel", level);
            if (!row) {
                Add("PlayerLevel", std::to_string(level), "Level", "player levels must run from 1 without gaps");
            } else if (levels.Int(*row, "Exp") <= 0) {
                Add(levels, *row, "Exp", "the experience must be above 0");
            }
        }
        if (Get("Hint").Rows() == 0) Add("Hint", "-", "-", "the loading screen needs at least one hint");
    }

    void CheckShopTables() {
        const View& spree = Get("Spree");
        for (int row = 0; row < spree.Rows(); ++row) {
            for (const char* column : {"Award1", "Award2", "Award3"}) {
                // The id is the part before the bar, so "4002|5" looks up item 4002. A cell that
                // does not start with an integer is left to the shape check.
                if (const auto item = ParseInt(Split(spree.Text(row, column), '|')[0]);
                    item && !Has("ItemData", *item)) {
                    Add(spree, row, column, "no item row " + std::to_string(*item));
                }
            }
            const int cost = spree.Int(row, "CostType");
            if (cost != 0 && cost != 1) Add(spree, row, "CostType", "the cost kind is 0 (free) or 1 (money)");
        }
        const View& show = Get("SpreeShow");
        for (int row = 0; row < show.Rows(); ++row) {
            const int point = show.Int(row, "ShowPoint");
            if (point < 0 || point > 6) Add(show, row, "ShowPoint", "show points run from 0 to 6");
            for (const char* column : {"Free", "RMB"}) {
                const int id = show.Int(row, column);
                // Zero stands for no bundle at this point.
                if (id != 0 && !Has("Spree", id)) Add(show, row, column, "no bundle " + std::to_string(id));
            }
        }
        const View& shop = Get("ShopItem");
        for (int row = 0; row < shop.Rows(); ++row) {
            if (!Has("ItemData", shop.Int(row, "ItemID"))) Add(shop, row, "ItemID", "no item row");
            const int probability = shop.Int(row, "Probability");
            // Both ends are allowed, so a row may have a probability of 0 or 98.
            if (probability < 0 || probability > 98) Add(shop, row, "Probability", "the draw runs from 0 to 98");
        }
    }

    // The ids that the code names.
    void CheckNamedIds() {
        // Reports an absent id together with the reason it is needed, using the id itself as the
        // row since there is no row to name.
        const auto require = [&](std::string_view table, int id, std::string_view why) {
            if (!Has(table, id)) Add(table, std::to_string(id), "ID", "missing: " + std::string(why));
        };
        require("HeroData", 8002, "the default main hero");
        require("HeroData", 8001, "the hero the test map copies");
        require("WeaponData", 3005, "the default weapon");
        require("SkillData", 4002, "the default sub-weapon");
        require("MapData", 1001, "the first map");
        require("IAP", 6, "the default revive pack");
        // Levels by id, not a range: after 7015 only 7024 and 7028 are asked for.
        for (int level :
             {7001, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009, 7010, 7011, 7012, 7013, 7014, 7015, 7024, 7028}) {
            require("LevelData", level, "a level with a story script");
        }
        // An empty optional is unequal to any number, so an absent item 101 is reported by the
        // same line as one of the wrong kind.
        if (ItemType(101) != kItemDiamond) Add("ItemData", "101", "Type", "item 101 must be the diamonds");
        // The existence of the row was asked for above; here and in the next two tests an absent
        // row is passed over to avoid a second fault.
        if (const auto hero = Row("HeroData", 8002); hero && Get("HeroData").Int(*hero, "Type") != kHeroMain) {
            Add("HeroData", "8002", "Type", "the default hero must be a main hero");
        }
        if (const auto weapon = Row("WeaponData", 3005); weapon && !Get("WeaponData").Bool(*weapon, "IsHeroWeapon")) {
            Add("WeaponData", "3005", "IsHeroWeapon", "the default weapon must be a hero weapon");
        }
        if (const auto skill = Row("SkillData", 4002);
            skill && Get("SkillData").Int(*skill, "Type") != kSkillSubWeapon) {
            Add("SkillData", "4002", "Type", "the default skill must be a sub-weapon");
        }
        const View& levels = Get("LevelData");
        // The position counts here, not just the presence: the row with index 0 must be this
        // level. An empty table is left to the shape check and the required ids.
        if (levels.Rows() > 0 && levels.Int(0, "ID") != 7001)
            Add("LevelData", levels.Key(0), "ID", "level 7001 must come first");
        const View& maps = Get("MapData");
        if (maps.Rows() > 0 && maps.Int(0, "ID") != 1001) Add("MapData", maps.Key(0), "ID", "map 1001 must come first");
        // Each fragment kind from 7 to 11 needs at least one item; several items of one kind are
        // fine.
        for (int fragment = kItemFragment1; fragment <= kItemFragment5; ++fragment) {
            bool found = false;
            const View& items = Get("ItemData");
            for (int row = 0; row < items.Rows(); ++row) found = found || items.Int(row, "Type") == fragment;
            if (!found) Add("ItemData", "-", "Type", "no item of fragment kind " + std::to_string(fragment));
        }
    }

    // Keyed by table name, with an entry for each shape; filled in the constructor and not changed
    // after that.
    std::map<std::string, View> views_;
    // Table name, then id, to the row index. Misc and absent tables have no entry.
    std::map<std::string, std::map<int, int>> rows_;
    // In the order in which the checks find them; Run hands the list over.
    std::vector<Fault> faults_;
};

// A member of a save object, or a fault naming its path.
const JToken* Member(const JObject& object, std::string_view path, std::string_view name, std::vector<Fault>& faults,
                     JType type) {
    const JToken* member = object.Find(name);
    // The type must match exactly, so null fails where a number is asked for. A null result means
    // that the fault is already recorded, and the caller only has to decide whether it can go on.
    if (!member || member->Type() != type) {
        faults.push_back(Fault{"save", std::string(path), std::string(name),
                               "expected a " + std::string(KorviPlugin::Data::Json::ToString(type))});
        return nullptr;
    }
    return member;
}

}  // namespace

std::string Fault::ToString() const {
    std::ostringstream out;
    // For example: HeroData row 8002, column Type: no hero kind 4.
    out << table << " row " << row << ", column " << column << ": " << message;
    return out.str();
}

// The checker is a temporary used for one Run, which fits its moving the list out at the end.
std::vector<Fault> CheckDataDocument(const JsonLiteDB& db) { return DocumentChecker(db).Run(); }

std::vector<Fault> CompareLanguages(const JsonLiteDB& reference, const JsonLiteDB& other, std::string_view lang,
                                    bool expect_translation) {
    std::vector<Fault> faults;
    for (const TableShape& shape : Shapes()) {
        // The views borrow the tables of both databases by the same shape, so one loop over the
        // columns serves both sides.
        const View a{&shape, reference[shape.name]};
        const View b{&shape, other[shape.name]};
        if (!a.table || !b.table) continue;  // reported by CheckDataDocument
        // Rows are compared by position. With different counts they may be shifted against each
        // other and nearly each cell would be reported, so the table gets one fault and is left.
        if (a.Rows() != b.Rows()) {
            faults.push_back(Fault{std::string(shape.name), "-", "-",
                                   std::string(lang) + " has " + std::to_string(b.Rows()) + " rows, the reference " +
                                       std::to_string(a.Rows())});
            continue;
        }
        for (int row = 0; row < a.Rows(); ++row) {
            for (const Column& column : shape.columns) {
                const JToken* x = a.Cell(row, column.name);
                const JToken* y = b.Cell(row, column.name);
                // An absent cell or column is a matter for the shape check of that language.
                if (!x || !y) continue;
                const std::string where = std::string(lang);
                // Cells that are not translated must have the same text form, layouts and drops
                // included. For translated ones a reference with Latin letters needs at least one
                // non-ASCII character in the other text: "Pistol" left as "Pistol" is reported,
                // "100" is not. The test fits languages written outside ASCII, so for others
                // `expect_translation` has to be false.
                if (!IsTranslated(column.form)) {
                    if (x->ToString() != y->ToString()) {
                        faults.push_back(Fault{std::string(shape.name), b.Key(row), std::string(column.name),
                                               where + " holds " + y->ToString() + ", the reference " + x->ToString()});
                    }
                } else if (expect_translation && x->IsString() && y->IsString() && HasLatinLetter(x->AsString()) &&
                           !HasNonAscii(y->AsString())) {
                    faults.push_back(Fault{std::string(shape.name), b.Key(row), std::string(column.name),
                                           where + " text \"" + y->AsString() + "\" is not translated"});
                }
            }
        }
    }
    return faults;
}

std::vector<Fault> CheckStringTables(const std::vector<std::string>& keys,
                                     const std::map<std::string, int>& format_args,
                                     const std::vector<StringTables>& langs) {
    std::vector<Fault> faults;
    // A set, as each key of each table is looked up in it.
    const std::set<std::string> known(keys.begin(), keys.end());
    // The table each key lives in, by the first language.
    std::map<std::string, std::string> home;
    for (const StringTables& lang : langs) {
        // Two raw pointers borrowed from `lang`, either of which may be null when that table could
        // not be supplied.
        const std::pair<const char*, const JObject*> tables[] = {{"UIPrefabText", lang.ui.get()},
                                                                 {"ClientScriptText", lang.code.get()}};
        for (const auto& [name, table] : tables) {
            if (!table) {
                faults.push_back(Fault{name, "-", lang.lang, "the string table is missing"});
                continue;
            }
            for (const std::string& key : table->Keys()) {
                // Catches leftovers and misspelt keys; the loop below catches the opposite, a key
                // without a text.
                if (!known.count(key)) faults.push_back(Fault{name, key, lang.lang, "not a text key of the game"});
            }
        }
        for (const std::string& key : keys) {
            const JToken* in_ui = lang.ui ? lang.ui->Find(key) : nullptr;
            const JToken* in_code = lang.code ? lang.code->Find(key) : nullptr;
            // With a key in both tables the interface table wins, here and in the placeholder
            // pass, so both passes look at the same text.
            const char* table = in_ui ? "UIPrefabText" : "ClientScriptText";
            if (in_ui && in_code) {
                faults.push_back(Fault{"UIPrefabText", key, lang.lang, "the key is in both string tables"});
            }
            const JToken* text = in_ui ? in_ui : in_code;
            if (!text) {
                // Goes on to the next key, so a key without a text does not get a home table.
                faults.push_back(Fault{"UIPrefabText", key, lang.lang, "no text in either string table"});
                continue;
            }
            if (!text->IsString() || text->AsString().empty()) {
                faults.push_back(Fault{table, key, lang.lang, "the text is empty (the key itself would show)"});
            } else if (text->AsString().find_first_not_of(" \t\n") == std::string::npos) {
                faults.push_back(Fault{table, key, lang.lang, "the text is blank"});
            }
            // The first language that has the key fixes its table. Later ones fail the emplace and
            // are compared with it, so a key that moved between tables in one language is reported
            // there.
            if (auto [at, fresh] = home.emplace(key, table); !fresh && at->second != table) {
                faults.push_back(
                    Fault{table, key, lang.lang,
                          "in " + std::string(table) + " here, in " + at->second + " in " + langs.front().lang});
            }
        }
    }
    // Placeholders: exactly those the callers fill, in every language.
    for (const StringTables& lang : langs) {
        for (const std::string& key : keys) {
            // Starts over the languages for a separate question, with the same preference for the
            // interface table. Texts that are absent or no strings are skipped, having been
            // reported above.
            const JToken* text = lang.ui && lang.ui->Find(key) ? lang.ui->Find(key)
                                                               : (lang.code ? lang.code->Find(key) : nullptr);
            if (!text || !text->IsString()) continue;
            const auto args = format_args.find(key);
            std::set<std::string> expected;
            // A key with 2 arguments expects {0} and {1}. A key that is not in format_args leaves
            // the set empty.
            for (int i = 0; args != format_args.end() && i < args->second; ++i)
                expected.insert("{" + std::to_string(i) + "}");
            const std::string& value = text->AsString();
            const bool braces = value.find_first_of("{}") != std::string::npos;
            // The two cases differ: a key without arguments must hold no brace at all, not even a
            // lone one, while a formatted text must have exactly the expected set. Using {0} twice
            // is fine, leaving out {1} is not.
            if (args == format_args.end() ? braces : Placeholders(value) != expected) {
                faults.push_back(
                    Fault{home[key], key, lang.lang,
                          args == format_args.end()
                              ? "the text is shown unformatted and must not hold braces"
                              : "expected the placeholders {0} .. {" + std::to_string(args->second - 1) + "}"});
            }
        }
    }
    return faults;
}

std::vector<Fault> CheckDefaultSave(const JObject& save, const JsonLiteDB& db) {
    // Checks the save from the outside in. Without "Player" or its "SavePoint" there is nothing
    // further to read and the faults so far are returned; other faults do not stop it.
    std::vector<Fault> faults;
    const auto fault = [&](std::string path, std::string member, std::string message) {
        faults.push_back(Fault{"save", std::move(path), std::move(member), std::move(message)});
    };
    const JToken* player = Member(save, "", "Player", faults, JType::Object);
    if (!player) return faults;
    const JObject& profile = *player->AsObject();
    // These are tested for presence and type only; the few with a fixed starting value are
    // compared afterwards.
    const std::pair<const char*, JType> members[] = {{"Coin", JType::Number},
                                                     {"Diamond", JType::Number},
                                                     {"Exp", JType::Number},
                                                     {"Level", JType::Number},
                                                     {"PlayFirstTime", JType::Bool},
                                                     {"MaxSurvivalWave", JType::Number},
                                                     {"PlayTime", JType::Number},
                                                     {"CoinGot", JType::Number},
                                                     {"DeadTimes", JType::Number},
                                                     {"Diffuse", JType::Number},
                                                     {"MainWeaponStep", JType::Number},
                                                     {"MainWeaponBuyStep", JType::Number},
                                                     {"SubWeaponStep", JType::Number},
                                                     {"SubWeaponEquipStep", JType::Number},
                                                     {"SkillWeaponStep", JType::Number},
                                                     {"GameStep", JType::Number}};
    for (const auto& [name, type] : members) Member(profile, "Player", name, faults, type);
    // Compares text forms, which lets one helper serve numbers and booleans; a true value is
    // expected as "True". It says nothing about an absent member, so presence has to be tested
    // with Member.
    const auto expect = [&](const JObject& object, std::string_view path, std::string_view name, std::string value) {
        const JToken* member = object.Find(name);
        if (member && member->ToString() != value) {
            fault(std::string(path), std::string(name), "expected " + value + ", found " + member->ToString());
        }
    };
    expect(profile, "Player", "Coin", "500");
    expect(profile, "Player", "Diamond", "0");
    expect(profile, "Player", "PlayFirstTime", "True");

    const JToken* point = Member(profile, "Player", "SavePoint", faults, JType::Object);
    if (!point) return faults;
    const JObject& saved = *point->AsObject();
    const std::string path = "Player.SavePoint";
    Member(saved, path, "HP", faults, JType::Number);
    Member(saved, path, "Passed", faults, JType::Bool);
    if (Member(saved, path, "CurrentLevelID", faults, JType::Number)) expect(saved, path, "CurrentLevelID", "7001");

    // Walks one map of records and returns those that have a numeric id. The pointers lead into
    // `save` and are good only as long as it lives.
    const auto records = [&](const char* name, const char* id_member, const char* table) {
        const JToken* map = Member(saved, path, name, faults, JType::Object);
        std::vector<const JObject*> found;
        if (!map) return found;
        for (const JRef<JToken>& record : *map->AsCollection()) {
            const JObject* entry = record->IsObject() ? static_cast<const JObject*>(record.get()) : nullptr;
            const JToken* id = entry ? entry->Find(id_member) : nullptr;
            if (!id || !id->IsNumber()) {
                fault(path + "." + name, record->Name(), "a record needs \"" + std::string(id_member) + "\"");
                continue;
            }
            // The member name repeats the id, so record 8002 must be stored under "8002".
            if (record->Name() != id->ToString()) {
                fault(path + "." + name, record->Name(), "the member is not named by its id " + id->ToString());
            }
            const auto rows = db[table];
            bool known = false;
            // There is no id index outside DocumentChecker, so the rows are searched one by one. A
            // null table leaves `known` false and the record is reported.
            for (int row = 0; rows && row < rows->RowsCount(); ++row) {
                const JToken* cell = rows->FindValue(row, rows->GetColumeOrdinal("ID"));
                known = known || (cell && cell->IsNumber() && cell->AsInt() == id->AsInt());
            }
            if (!known) fault(path + "." + name, record->Name(), std::string("no ") + table + " row " + id->ToString());
            // Also kept when the id has no table row, so that the count and id tests below judge
            // the save itself.
            found.push_back(entry);
        }
        return found;
    };
    const auto heroes = records("MainHero", "HeroID", "HeroData");
    // The size is tested first, so element 0 is read only when it exists, and records let through
    // only entries with a numeric id, so Find cannot give null here.
    if (heroes.size() != 1 || heroes[0]->Find("HeroID")->AsInt() != 8002) {
        fault(path, "MainHero", "the default save holds exactly hero 8002");
    } else {
        expect(*heroes[0], path + ".MainHero", "Equiped", "True");
    }
    const auto weapons = records("MainWeapon", "WeaponID", "WeaponData");
    if (weapons.size() != 1 || weapons[0]->Find("WeaponID")->AsInt() != 3005) {
        fault(path, "MainWeapon", "the default save holds exactly weapon 3005");
    } else {
        expect(*weapons[0], path + ".MainWeapon", "Level", "1");
        expect(*weapons[0], path + ".MainWeapon", "Equiped", "True");
    }
    const auto skills = records("Skills", "SkillID", "SkillData");
    if (skills.size() != 1 || skills[0]->Find("SkillID")->AsInt() != 4002) {
        fault(path, "Skills", "the default save holds exactly skill 4002");
    } else {
        // Skills carry a number of charges, which heroes and weapons do not; the default is 5.
        expect(*skills[0], path + ".Skills", "Number", "5");
        expect(*skills[0], path + ".Skills", "Equiped", "True");
        for (const char* member : {"Level", "ShowIndex"})
            Member(*skills[0], path + ".Skills", member, faults, JType::Number);
    }
    // Fragment stacks are only added to, never created, and a weapon of k stars
    // pays with the k-th stack: all five, in order.
    if (const JToken* fragments = Member(saved, path, "Fragment", faults, JType::Object)) {
        // Counted from 1, so it gives both the name and the type: the third stack must be
        // "Fragment3" of type 7 + 3 - 1 = 9.
        int position = 0;
        for (const JRef<JToken>& stack : *fragments->AsCollection()) {
            ++position;
            const std::string expected = "Fragment" + std::to_string(position);
            const JObject* entry = stack->IsObject() ? static_cast<const JObject*>(stack.get()) : nullptr;
            const JToken* type = entry ? entry->Find("Type") : nullptr;
            // A non-null `type` implies a non-null `entry`, so the last part may dereference it;
            // the order of the conditions must stay.
            if (stack->Name() != expected || !type || !type->IsNumber() ||
                type->AsInt() != kItemFragment1 + position - 1 || !entry->Find("Number")) {
                fault(path + ".Fragment", stack->Name(),
                      "expected stack " + expected + " of type " + std::to_string(kItemFragment1 + position - 1));
            }
        }
        // The loop would accept a shorter list that is right as far as it goes, and this catches
        // it. A sixth stack is caught as well.
        if (position != 5) fault(path, "Fragment", "expected the five fragment stacks");
    }
    return faults;
}

std::vector<Fault> CheckScenesListed(const JsonLiteDB& db, std::string_view readme) {
    std::vector<Fault> faults;
    for (const char* name : {"LevelData", "SurvivalData"}) {
        const auto table = db[name];
        if (!table) continue;
        std::set<std::string> seen;
        for (int row = 0; row < table->RowsCount(); ++row) {
            const JToken* scene = table->FindValue(row, table->GetColumeOrdinal("Scene"));
            // Each scene is judged at its first row in a table, so ten levels in one unlisted
            // scene give one fault.
            if (!scene || !scene->IsString() || !seen.insert(scene->AsString()).second) continue;
            // The backquotes are part of the search, so Level1 is not taken as listed because
            // Level10 is.
            if (readme.find("`" + scene->AsString() + "`") == std::string_view::npos) {
                const JToken* id = table->FindValue(row, table->GetColumeOrdinal("ID"));
                faults.push_back(Fault{name, id ? id->ToString() : "-", "Scene",
                                       "scene " + scene->AsString() + " is not listed in assets/README.md"});
            }
        }
    }
    return faults;
}

namespace {

// Names of every file under `folder` (recursively) that ends in `suffix`, as
// resource names: the relative path without the suffix, a language folder first
// dropped.
void CollectNames(const std::filesystem::path& folder, std::string_view suffix, std::set<std::string>& out) {
    // With an error code a folder that cannot be opened does not throw: the loop ends at once and
    // the set stays as it was.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // generic_string uses forward slashes on each platform, which is how the tables write
        // template paths.
        std::string name = it->path().lexically_relative(folder).generic_string();
        // The first test also keeps out a file whose whole relative name is the suffix, which
        // would leave an empty name.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        name.resize(name.size() - suffix.size());
        // A file in a language folder is kept under both names, so en/Hero/p1 can be found as that
        // and as Hero/p1. "zht/" does not begin with "zh/", so the two folders are not mixed up.
        out.insert(name);
        for (std::string_view lang : {"en/", "zh/", "zht/"})
            if (name.starts_with(lang)) out.insert(name.substr(lang.size()));
    }
}

// The elements of an array (none for anything else).
std::vector<JRef<JToken>> Elements(const JToken* token) {
    // Lets callers loop without a test: null, or a token that is no array, gives an empty list.
    // The references are copied, so the elements live as long as the list.
    std::vector<JRef<JToken>> out;
    if (token && token->IsArray())
        for (const JRef<JToken>& e : *token->AsCollection()) out.push_back(e);
    return out;
}

// A member of an object (null for anything else).
const JToken* Member(const JRef<JToken>& token, std::string_view name) {
    // Accepts a null token and yields null, so lookups can be chained with Elements. Unlike the
    // overload above it records no fault.
    return token && token->IsObject() ? static_cast<const JObject*>(token.get())->Find(name) : nullptr;
}

std::string CellText(const std::shared_ptr<const Table>& table, int row, std::string_view column) {
    // The table must not be null. Numbers come back as their text, so an id cell can be joined to
    // a sprite name and a type compared with "1".
    const JToken* cell = table->FindValue(row, table->GetColumeOrdinal(column));
    if (!cell) return {};
    return cell->IsString() ? cell->AsString() : cell->ToString();
}

}  // namespace

// Gathers the names that exist, in four sets. A list that is absent leaves its names out, and
// CheckNamedAssets then reports the rows that need them.
AssetNames ReadAssetNames(const std::filesystem::path& assets) {
    AssetNames names;
    std::ifstream in(assets / "ui" / "atlas_sprites.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An absent or empty file gives an empty text and is skipped. A file with broken JSON is not
    // caught here, so the parser's exception reaches the caller.
    if (!text.empty()) {
        const JRef<JObject> list = JObject::Parse(text);
        for (const JRef<JToken>& atlas : Elements(list->Find("atlases"))) {
            const JToken* name = Member(atlas, "name");
            if (!name) continue;
            // Creates the entry for the atlas even if it lists no sprites.
            std::set<std::string>& into = names.sprites[name->AsString()];
            for (const JRef<JToken>& sprite : Elements(Member(atlas, "sprites"))) {
                const JToken* sprite_name = Member(sprite, "name");
                if (!sprite_name) continue;
                const std::string pattern = sprite_name->AsString();
                const std::size_t at = pattern.find("{id}");
                const JToken* ids = Member(sprite, "ids");
                // A name without "{id}", or without a list of ids, stands for itself.
                if (at == std::string::npos || !ids || !ids->IsArray()) {
                    into.insert(pattern);
                    continue;
                }
                // One name for each id: "Icon_Hero_{id}" with the id 8002 becomes
                // "Icon_Hero_8002". The 4 below is the length of "{id}".
                for (const JRef<JToken>& id : Elements(ids))
                    into.insert(pattern.substr(0, at) + (id->IsString() ? id->AsString() : id->ToString()) +
                                pattern.substr(at + 4));
            }
        }
    }
    CollectNames(assets / "resources", ".template.json", names.templates);
    CollectNames(assets / "scenes", ".scene.json", names.scenes);
    // Both formats go into one set, for a table names a sound without its ending.
    CollectNames(assets / "resources", ".wav", names.sounds);
    CollectNames(assets / "resources", ".ogg", names.sounds);
    // Sounds listed by name count as existing next to those found as files.
    std::ifstream sounds_in(assets / "audio" / "sounds.json", std::ios::binary);
    const std::string sounds_text((std::istreambuf_iterator<char>(sounds_in)), std::istreambuf_iterator<char>());
    if (!sounds_text.empty()) {
        const JRef<JObject> list = JObject::Parse(sounds_text);
        for (const JRef<JToken>& sound : Elements(list->Find("sounds")))
            if (const JToken* name = Member(sound, "name")) names.sounds.insert(name->AsString());
    }
    return names;
}

std::vector<Fault> CheckNamedAssets(const JsonLiteDB& db, const AssetNames& assets,
                                    const std::set<std::string>& pending) {
    std::vector<Fault> faults;
    // Remembers each template that a row asks for, found or not; the pending list is tested
    // against it at the end.
    std::set<std::string> templates_named;
    auto sprite = [&](const std::string& table, const std::string& row, const std::string& column,
                      const std::string& atlas, const std::string& name) {
        // An unknown atlas and an unknown sprite give the same message, as the row needs both.
        const auto it = assets.sprites.find(atlas);
        if (it == assets.sprites.end() || !it->second.count(name))
            faults.push_back(Fault{table, row, column, "no sprite " + name + " in " + atlas});
    };
    auto template_named = [&](const std::string& table, const std::string& row, const std::string& column,
                              const std::string& name) {
        // Optional columns such as UnLockEffect may be empty and then name nothing.
        if (name.empty()) return;
        templates_named.insert(name);
        // A template on the pending list is known to be absent and raises no fault, but it has
        // been noted as named above.
        if (!assets.templates.count(name) && !pending.count(name))
            faults.push_back(Fault{table, row, column, "no template " + name});
    };
    // Every row of a table that exists, with its id text.
    auto rows = [&](const char* name, const auto& visit) {
        // A database without the table is passed over, since CheckDataDocument reports that.
        const auto table = db[name];
        if (!table) return;
        for (int row = 0; row < table->RowsCount(); ++row) visit(table, row, CellText(table, row, "ID"));
    };

    // Bosses: the monsters that a layout spawns as elite kind Boss.
    std::set<std::string> bosses;
    for (const char* layouts : {"LevelData", "SurvivalData"}) {
        rows(layouts, [&](const auto& table, int row, const std::string&) {
            const std::string text = CellText(table, row, "Data");
            JRef<JToken> layout;
            try {
                layout = JToken::Parse(text);
            } catch (const JsonException&) {
                return;  // CheckDataDocument reports it
            }
            // All areas are walked here. Elements and Member turn an odd structure into empty
            // lists, so a malformed layout yields fewer bosses and no fault.
            for (const JRef<JToken>& area : Elements(Member(layout, "SpawnData")))
                for (const JRef<JToken>& wave : Elements(Member(area, "Waves")))
                    for (const JRef<JToken>& monster : Elements(Member(wave, "Monsters"))) {
                        const JToken* id = Member(monster, "ID");
                        const JToken* kind = Member(monster, "Type");
                        if (id && kind && kind->IsNumber() && kind->AsInt() == kEliteBoss)
                            bosses.insert(id->ToString());
                    }
        });
    }

    rows("HeroData", [&](const auto& table, int row, const std::string& id) {
        const bool main_hero = CellText(table, row, "Type") == "1";
        // Main heroes are looked up under Hero/ and the other kinds under Enemy/, so a main hero
        // with prefab "p8002" needs the template "Hero/p8002".
        template_named("HeroData", id, "Prefab", (main_hero ? "Hero/" : "Enemy/") + CellText(table, row, "Prefab"));
        if (main_hero) {
            sprite("HeroData", id, "ID", "Atlas_Game", "Icon_Hero_" + id);
            sprite("HeroData", id, "ID", "Atlas_Game", "Icon_Hero_Store_" + id);
        }
        if (bosses.count(id)) {
            sprite("HeroData", id, "ID", "Atlas_Game", "Icon_Boss_" + id);
            sprite("HeroData", id, "ID", "Atlas_Menu", "Label_BossShowBoard_" + id);
        }
    });
    rows("SkillData", [&](const auto& table, int row, const std::string& id) {
        const std::string type = CellText(table, row, "Type");
        // The prefix is added before the test for an empty name, so an empty Prefab cell is looked
        // up as "skill/" and reported.
        template_named("SkillData", id, "Prefab", "skill/" + CellText(table, row, "Prefab"));
        template_named("SkillData", id, "UnLockEffect", CellText(table, row, "UnLockEffect"));
        // Sub-weapons (0) and magic props (1) are listed in the shop and shown as rewards.
        if (type == "0" || type == "1") {
            sprite("SkillData", id, "ID", "Atlas_Game", "Icon_Skill_" + id);
            // Here the folder is added only to a filled cell, so that an empty one stays empty and
            // is skipped; sub-weapons and magic props have separate folders.
            const std::string display = CellText(table, row, "Display");
            template_named("SkillData", id, "Display",
                           display.empty() ? "" : (type == "0" ? "SubWeapon/" : "MagicWeapon/") + display);
        }
    });
    rows("WeaponData", [&](const auto& table, int row, const std::string& id) {
        template_named("WeaponData", id, "Prefab", "Weapon/" + CellText(table, row, "Prefab"));
        template_named("WeaponData", id, "UnLockEffect", CellText(table, row, "UnLockEffect"));
        sprite("WeaponData", id, "ID", "Atlas_Game", "Icon_ShopBoard_MainWeapon_" + id);
        sprite("WeaponData", id, "ID", "Atlas_Game", "Icon_ShopBoard_MainWeaponSelect_" + id);
        // A weapon of 3 stars needs the picture Icon_MainWeapon_Fragment3.
        sprite("WeaponData", id, "Stars", "Atlas_Menu", "Icon_MainWeapon_Fragment" + CellText(table, row, "Stars"));
    });
    rows("ItemData", [&](const auto& table, int row, const std::string& id) {
        template_named("ItemData", id, "Prefab", CellText(table, row, "Prefab"));
        // Fragment items (types 7-11) upgrade weapons of 1-5 stars and show that fragment's picture.
        if (const auto type = ParseInt(CellText(table, row, "Type"));
            type && *type >= kItemFragment1 && *type < kItemFragment1 + 5)
            sprite("ItemData", id, "Type", "Atlas_Menu",
                   "Icon_MainWeapon_Fragment" + std::to_string(*type - kItemFragment1 + 1));
    });
    rows("IAP", [&](const auto& table, int row, const std::string& id) {
        sprite("IAP", id, "Icon", "Atlas_Menu", CellText(table, row, "Icon"));
        // The diamond list shows "Icon_Diamond_" + id, ids from 5 on with the fourth picture.
        const auto n = ParseInt(id);
        // Pack 3 needs Icon_Diamond_3, pack 7 uses Icon_Diamond_4. An id that is no integer is
        // also held to the fourth picture.
        sprite("IAP", id, "ID", "Atlas_Menu", "Icon_Diamond_" + (n && *n < 5 ? id : std::string("4")));
    });
    rows("Cash", [&](const auto& table, int row, const std::string& id) {
        sprite("Cash", id, "Icon", "Atlas_Menu", CellText(table, row, "Icon"));
    });
    // Fixed pictures: prices, reward slots of coins and diamonds, surprise boxes.
    for (const char* name :
         {"Icon_ShopBoard_Coin", "Icon_ShopBoard_Diamod", "Icon_PayDiamond_Coin_4", "Icon_PayDiamond_Demain_3",
          "Icon_SurpriseBox_1", "Icon_SurpriseBox_2", "Icon_SurpriseBox_3"})
        sprite("code", "-", "-", "Atlas_Menu", name);

    for (const char* table_name : {"LevelData", "SurvivalData"}) {
        rows(table_name, [&](const auto& table, int row, const std::string& id) {
            const std::string scene = CellText(table, row, "Scene");
            if (!assets.scenes.count(scene)) faults.push_back(Fault{table_name, id, "Scene", "no scene " + scene});
        });
    }
    rows("MapData", [&](const auto& table, int row, const std::string& id) {
        const std::string music = CellText(table, row, "BGMusic");
        // An empty music cell is accepted here; CheckMaps is the one that refuses it.
        if (!music.empty() && !assets.sounds.count(music))
            faults.push_back(Fault{"MapData", id, "BGMusic", "no sound " + music});
    });
    // Keeps the list of awaited templates current. An entry is stale either because the template
    // now exists or because no row names it, which is why this runs after the passes over the
    // tables.
    for (const std::string& name : pending) {
        if (assets.templates.count(name))
            faults.push_back(
                Fault{"pending templates", name, "-", "template " + name + " exists: drop it from the list"});
        else if (!templates_named.count(name))
            faults.push_back(Fault{"pending templates", name, "-", "no row names template " + name});
    }
    return faults;
}

}  // namespace content
