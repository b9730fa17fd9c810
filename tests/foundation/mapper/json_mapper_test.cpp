/*
 * Runs JsonMapper in both directions over small fixture types and compares exact JSON text, values
 * read back and exception messages. Each fixture type lists its members in a JsonType
 * specialization, which the mapper uses for ToJson and ToObject alike. Custom importers and
 * exporters are registered through static calls and outlive the test that adds them, so such a
 * test unregisters them once it is done. Failures the mapper reports as JsonException are checked
 * through ErrorOf, while standard exceptions from conversions are checked by type.
 */
#include "foundation/mapper/json_mapper.h"

#include "foundation/json/json_exception.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <thread>

namespace {

using namespace KorviPlugin::Data::Json;

// The fixed underlying type makes any int32 a valid value, so 7 can be stored although no
// enumerator has it.
enum class Element : std::int32_t { Fire = 1, Ice = 2 };
// Above the int32 maximum of 2147483647: written through a signed 32-bit value it would come out
// negative.
enum class Wide : std::uint32_t { Big = 4000000000u };
// One is written as 1, while Minus makes the export throw std::overflow_error.
enum class Signed64 : std::int64_t { Minus = -1, One = 1 };

// ReadsWhatItWrites fills this by position, so the order of the members matters there.
struct Stats {
    std::uint8_t level = 0;
    float speed = 0;
    double weight = 0;
    std::int64_t score = 0;
    std::int32_t hp = 0;
    std::optional<std::int32_t> bonus;
    // A default that isn't empty lets a test see that a JSON null really replaces the title with
    // an empty string.
    std::string title = "unset";
    Element element = Element::Fire;
};

struct Hero {
    std::string name;
    std::vector<std::int32_t> levels;
    std::map<std::string, std::int32_t> items;
    std::shared_ptr<Stats> stats;

    // The default shows up as "Power":3 in the expected text of the write test.
    int power = 3;
    int Power() const { return power; }
    void SetPower(int value) { power = value; }
    int Rank() const { return 9; }
    // Set through the "Secret" member alone, which has no getter and so does not appear in written
    // JSON.
    int written_only = 0;
    int Item() const { return -1; }  // the name of an indexer: never a member
};

struct Chain {
    std::int32_t depth = 0;
    // Null ends the chain and is written as "next":null.
    std::shared_ptr<Chain> next;
};

// A value with an implicit conversion from int32 and an importer from string.
struct Money {
    std::int64_t cents = 0;
    Money() = default;
    // Explicit, so an int in JSON becomes Money only through the conversion that JsonType<Money>
    // registers.
    explicit Money(std::int64_t c) : cents(c) {}
};

// A class that acts as a list.
struct Bag {
    std::vector<std::string> things;
};

}  // namespace

namespace KorviPlugin::Data::Json {
// The specializations must sit in the namespace of the primary template and come before the first
// use that would instantiate it, which is why the anonymous namespace is closed here and reopened
// for the tests.
template <>
struct JsonType<Stats> {
    static void Describe(TypeBuilder<Stats>& t) {
        t.Field("level", &Stats::level)
            .Field("speed", &Stats::speed)
            .Field("weight", &Stats::weight)
            .Field("score", &Stats::score)
            .Field("hp", &Stats::hp)
            .Field("bonus", &Stats::bonus)
            .Field("title", &Stats::title)
            .Field("element", &Stats::element);
    }
};
template <>
struct JsonType<Hero> {
    // Fields and properties are mixed here, yet the output has Power and Rank ahead of the fields;
    // within each group the order of these calls is kept.
    static void Describe(TypeBuilder<Hero>& t) {
        t.Field("name", &Hero::name)
            .Property("Power", &Hero::Power, &Hero::SetPower)
            .Field("levels", &Hero::levels)
            .Property("Rank", &Hero::Rank)
            .WriteOnlyProperty<int>("Secret", [](Hero& h, int v) { h.written_only = v; })
            .Property("Item", &Hero::Item)
            .Field("items", &Hero::items)
            .Field("stats", &Hero::stats);
    }
};
template <>
struct JsonType<Chain> {
    static void Describe(TypeBuilder<Chain>& t) { t.Field("depth", &Chain::depth).Field("next", &Chain::next); }
};
template <>
struct JsonType<Money> {
    static void Describe(TypeBuilder<Money>& t) {
        // A whole number counts as hundreds of cents: 3 turns into Money(300). An object with
        // "cents" is the other described form.
        t.Field("cents", &Money::cents).ImplicitFrom<std::int32_t>([](std::int32_t v) { return Money(v * 100); });
    }
};
template <>
struct JsonType<Bag> {
    static void Describe(TypeBuilder<Bag>& t) {
        // The first function appends one parsed element, the second hands each stored element to
        // the writer; together they let Bag read and write as a plain JSON array.
        t.AsList<std::string>([](Bag& b, std::string&& s) { b.things.push_back(std::move(s)); },
                              [](const Bag& b, const auto& visit) {
                                  for (const std::string& s : b.things) visit(s);
                              });
    }
};
}  // namespace KorviPlugin::Data::Json

namespace {

// Returns the message of a JsonException, or a fixed text when nothing was thrown. Other exception
// types pass through, so range errors need EXPECT_THROW instead.
std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const JsonException& e) {
        return e.what();
    }
    return "no JsonException";
}

std::shared_ptr<Chain> MakeChain(int links) {
    std::shared_ptr<Chain> head;
    // Builds from the tail: for 3 links it makes depth 3, then 2 pointing to 3, then 1 pointing to
    // 2. The head has depth 1, and zero links give null, so callers that dereference the result
    // must ask for at least one.
    for (int i = links; i > 0; --i) head = std::make_shared<Chain>(Chain{i, head});
    return head;
}

TEST(JsonMapper, WritesPropertiesThenFields) {
    Hero hero;
    hero.name = "Korr";
    hero.levels = {1, 2};
    // Given out of order; std::map sorts its keys, so the text has "a" before "b".
    hero.items = {{"b", 2}, {"a", 1}};
    EXPECT_EQ(JsonMapper::ToJson(hero),
              R"({"Power":3,"Rank":9,"name":"Korr","levels":[1,2],"items":{"a":1,"b":2},"stats":null})");
}

TEST(JsonMapper, ReadsWhatItWrites) {
    Hero hero;
    // Quotes need escaping and the last three bytes are one UTF-8 character, so both must survive
    // the round trip.
    hero.name = "Mira \"the\" \xE4\xB8\xAD";
    hero.levels = {5};
    hero.items = {{"sword", 1}};
    hero.power = 12;
    // The score is beyond 32 bits: a small one would read back as an int token,
    // which nothing turns into a 64-bit int.
    hero.stats = std::make_shared<Stats>(Stats{7, 1.5f, 0.25, 5000000000, -4, 3, "boss", Element::Ice});
    const std::string json = JsonMapper::ToJson(hero);
    // A double that fits a float reads back as a float token, which nothing
    // turns into a double unless the caller adds an importer.
    EXPECT_NE(ErrorOf([&] { JsonMapper::ToObject<Hero>(json); }).find("(type float) to type double"),
              std::string::npos);
    // Registered only for this read. Left in place, it would make the "weight": 1.5 case of
    // ScalarConversions succeed where an error is expected.
    JsonMapper::RegisterImporter<float, double>([](const float& v) { return static_cast<double>(v); });
    Hero back = JsonMapper::ToObject<Hero>(json);
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(back.name, hero.name);
    EXPECT_EQ(back.levels, hero.levels);
    EXPECT_EQ(back.items, hero.items);
    EXPECT_EQ(back.power, 12);
    ASSERT_TRUE(back.stats);
    EXPECT_EQ(back.stats->level, 7);
    // 1.5 and 0.25 are exact in binary, so plain equality holds.
    EXPECT_EQ(back.stats->speed, 1.5f);
    EXPECT_EQ(back.stats->weight, 0.25);
    EXPECT_EQ(back.stats->bonus, 3);
    EXPECT_EQ(back.stats->title, "boss");
    EXPECT_EQ(back.stats->element, Element::Ice);
}

TEST(JsonMapper, DepthLimitIsOneHundredLevels) {
    // Each link nests one object deeper: 100 levels are still written, the 101st is refused.
    EXPECT_NO_THROW(JsonMapper::ToJson(*MakeChain(100)));
    EXPECT_NE(ErrorOf([] {
                  JsonMapper::ToJson(*MakeChain(101));
              }).find("Max allowed object depth reached while trying to export from type"),
              std::string::npos);
    // The shared writer works again after a failed export.
    EXPECT_EQ(JsonMapper::ToJson(Chain{1, nullptr}), R"({"depth":1,"next":null})");
}

TEST(JsonMapper, ReadsArraysAndLists) {
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::int32_t>>("[1, 2, 3]"), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(JsonMapper::ToObject<std::vector<std::int32_t>>("[]").empty());
    // With std::any elements the token picks the stored type: 1 is held as an int32 and null as an
    // any without a value.
    auto list = JsonMapper::ToObject<std::list<std::any>>("[1, null, 3]");
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    EXPECT_EQ(std::any_cast<std::int32_t>(*it++), 1);
    EXPECT_FALSE((it++)->has_value());
    EXPECT_EQ(std::any_cast<std::int32_t>(*it), 3);
    EXPECT_EQ(JsonMapper::ToObject<Bag>(R"(["x", "y"])").things, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(JsonMapper::ToJson(Bag{{"x"}}), R"(["x"])");
    // The empty inner array must stay as an empty element and not vanish.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::vector<std::int32_t>>>("[[1], [], [2, 3]]"),
              (std::vector<std::vector<std::int32_t>>{{1}, {}, {2, 3}}));
}

TEST(JsonMapper, ScalarConversions) {
    struct Case {
        const char* json;
        const char* error;  // empty when the read works
    };
    // The type of the token decides, not only its value. 5 is an int token, which goes into a
    // byte, float or double but not into a 64-bit int. 1.5 is a float token and fails for a
    // double, while 1e300 is too large for a float, arrives as a double and fits. Null suits an
    // optional or a string but not an int.
    const Case cases[] = {
        {R"({"level": 5})", ""},
        {R"({"speed": 5})", ""},
        {R"({"weight": 5})", ""},
        {R"({"speed": 1.5})", ""},
        {R"({"score": 5})", "Can't assign value '5' (type int) to type long"},
        {R"({"weight": 1.5})", "Can't assign value '1.5' (type float) to type double"},
        {R"({"weight": 1e300})", ""},
        {R"({"hp": null})", "Can't assign null to an instance of type int"},
        {R"({"hp": "7"})", "Can't assign value '7' (type string) to type int"},
        {R"({"bonus": null})", ""},
        {R"({"title": null})", ""},
        {R"({"element": 2})", ""},
        {R"({"element": 7})", ""},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf([&] { JsonMapper::ToObject<Stats>(c.json); });
        // Looks at the first character: an empty error text means the read must succeed.
        if (*c.error) {
            EXPECT_EQ(error, c.error) << c.json;
        } else {
            EXPECT_EQ(error, "no JsonException") << c.json;
        }
    }
    // The loop proves only that these reads don't throw; this one checks the values they leave.
    Stats s = JsonMapper::ToObject<Stats>(
        R"({"level": 5, "speed": 5, "weight": 5, "bonus": null, "title": null, "element": 7})");
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.speed, 5.0f);
    EXPECT_EQ(s.weight, 5.0);
    EXPECT_EQ(s.bonus, std::nullopt);
    EXPECT_EQ(s.title, "");
    EXPECT_EQ(static_cast<int>(s.element), 7);
    EXPECT_EQ(JsonMapper::ToObject<Stats>(R"({"element": 2})").element, Element::Ice);
    EXPECT_EQ(JsonMapper::ToObject<Stats>(R"({"bonus": 4})").bonus, 4);
    // Beyond 32 bits the token is already a 64-bit int, so it is assigned where a plain 5 was
    // refused.
    EXPECT_EQ(JsonMapper::ToObject<Stats>(R"({"score": 5000000000})").score, 5000000000);
}

TEST(JsonMapper, ImporterRangeChecksReachTheCaller) {
    // 300 is over the 255 a byte can hold. The converter's std::overflow_error arrives as it is,
    // not wrapped in a JsonException.
    EXPECT_THROW(JsonMapper::ToObject<Stats>(R"({"level": 300})"), std::overflow_error);
    EXPECT_THROW(JsonMapper::ToObject<std::vector<std::uint64_t>>("[-1]"), std::overflow_error);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::uint32_t>>("[4000000000]"),
              std::vector<std::uint32_t>{4000000000u});
    // The largest 64-bit unsigned value, which no signed type on the way could carry.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<std::uint64_t>>("[18446744073709551615]"),
              std::vector<std::uint64_t>{18446744073709551615u});
}

TEST(JsonMapper, SkipsUnknownMembersWithEverythingInside) {
    // Known members stand before, between and after the unknown ones, so a skip that stops too
    // early or too late would lose "title" or "level".
    const char* json =
        R"({"hp": 1, "extra": {"deep": [1, {"x": [2]}], "more": {}}, "title": "kept", "e2": [[]], "level": 3})";
    Stats s = JsonMapper::ToObject<Stats>(json);
    EXPECT_EQ(s.hp, 1);
    EXPECT_EQ(s.title, "kept");
    EXPECT_EQ(s.level, 3);

    // Skipping is a setting of the reader, so the strict case needs its own reader instead of
    // plain text.
    JsonReader strict(json);
    strict.SetSkipNonMembers(false);
    EXPECT_NE(ErrorOf([&] { JsonMapper::ToObject<Stats>(strict); }).find("doesn't have the property 'extra'"),
              std::string::npos);
}

TEST(JsonMapper, ArrayTokenNeedsAnArrayOrListType) {
    EXPECT_NE(ErrorOf([] { JsonMapper::ToObject<Stats>(R"({"hp": [1]})"); }).find("can't act as an array"),
              std::string::npos);
    // The optional is not looked through: a vector inside it doesn't make the type accept an
    // array.
    EXPECT_NE(ErrorOf([] {
                  JsonMapper::ToObject<std::optional<std::vector<std::int32_t>>>("[1]");
              }).find("can't act as an array"),
              std::string::npos);
}

TEST(JsonMapper, ReadOnlyPropertiesAreReadAndDropped) {
    // Rank and Item have no setter, so their values are consumed and dropped; Secret, Power and
    // name after them show that reading goes on at the right place.
    Hero h = JsonMapper::ToObject<Hero>(R"({"Rank": 100, "Item": 5, "Secret": 42, "Power": 8, "name": "n"})");
    EXPECT_EQ(h.written_only, 42);
    EXPECT_EQ(h.power, 8);
    EXPECT_EQ(h.name, "n");
}

TEST(JsonMapper, DictionariesTakeUnknownNames) {
    auto map = JsonMapper::ToObject<std::map<std::string, std::vector<std::int32_t>>>(R"({"a": [1], "b": []})");
    EXPECT_EQ(map.at("a"), std::vector<std::int32_t>{1});
    EXPECT_TRUE(map.at("b").empty());
    EXPECT_EQ(JsonMapper::ToJson(map), R"({"a":[1],"b":[]})");
}

TEST(JsonMapper, ExportersAndImporters) {
    // int32 is written directly: a custom exporter for it never runs.
    JsonMapper::RegisterExporter<std::int32_t>([](const std::int32_t&, JsonWriter& w) { w.Write("never"); });
    JsonMapper::RegisterExporter<Money>([](const Money& m, JsonWriter& w) { w.Write(std::to_string(m.cents) + "c"); });
    // Once added, a string is taken as a count of cents while an int still uses the implicit
    // conversion: "250" gives 250 and 3 gives 300.
    JsonMapper::RegisterImporter<std::string, Money>([](const std::string& s) { return Money(std::stoll(s)); });
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Money>{Money(5)}), R"(["5c"])");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<std::int32_t>{5}), "[5]");
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Money>>(R"(["250", 3])")[0].cents, 250);
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Money>>(R"([3])")[0].cents, 300);  // implicit conversion

    // Clears the shared registrations for later tests, and the checks below show Money back to its
    // described object form.
    JsonMapper::UnregisterExporters();
    JsonMapper::UnregisterImporters();
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Money>{Money(5)}), R"([{"cents":5}])");
    EXPECT_NE(ErrorOf([] { JsonMapper::ToObject<std::vector<Money>>(R"(["250"])"); }).find("Can't assign value '250'"),
              std::string::npos);
}

TEST(JsonMapper, BaseExportersAndEnums) {
    struct Numbers {
        std::vector<std::int8_t> small{-5};
        std::vector<std::uint32_t> wide{4000000000u};
        std::vector<char> letters{'k'};
        std::vector<Wide> enums{Wide::Big};
        std::vector<Element> elements{Element::Ice};
    };
    Numbers n;
    // An 8-bit integer is written as a number, while char is written as a one-character string.
    EXPECT_EQ(JsonMapper::ToJson(n.small), "[-5]");
    EXPECT_EQ(JsonMapper::ToJson(n.wide), "[4000000000]");
    EXPECT_EQ(JsonMapper::ToJson(n.letters), R"(["k"])");
    EXPECT_EQ(JsonMapper::ToJson(n.enums), "[4000000000]");
    EXPECT_EQ(JsonMapper::ToJson(n.elements), "[2]");
    EXPECT_EQ(JsonMapper::ToObject<std::vector<char>>(R"(["k"])"), std::vector<char>{'k'});
    // A char takes exactly one character from the string; two are an error, not a cut.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<char>>(R"(["kk"])"), std::invalid_argument);
    EXPECT_EQ(JsonMapper::ToJson(std::vector<Signed64>{Signed64::One}), "[1]");
    EXPECT_THROW(JsonMapper::ToJson(std::vector<Signed64>{Signed64::Minus}), std::overflow_error);
}

TEST(JsonMapper, DatesRoundTripToTheSecond) {
    using namespace std::chrono;
    // The 250 milliseconds are lost in the text, so the comparisons below round both sides down to
    // whole seconds.
    const DateTime when = sys_days(year(2019) / March / 7) + hours(21) + minutes(5) + seconds(9) + milliseconds(250);
    const std::string json = JsonMapper::ToJson(std::vector<DateTime>{when});
    EXPECT_EQ(json, R"(["03/07/2019 21:05:09"])");
    const auto back = JsonMapper::ToObject<std::vector<DateTime>>(json);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(floor<seconds>(back[0]), floor<seconds>(when));
    // The ISO form is accepted on input too, though output uses month/day/year.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<DateTime>>(R"(["2019-03-07T21:05:09Z"])")[0], floor<seconds>(when));
    // Well formed but not a real day, so it must be rejected and not rolled over into March.
    EXPECT_THROW(JsonMapper::ToObject<std::vector<DateTime>>(R"(["02/30/2019"])"), std::invalid_argument);
}

TEST(JsonMapper, RootValuesAndOtherSources) {
    // A root must be an object or an array: the writer refuses a bare value.
    EXPECT_NE(ErrorOf([] { JsonMapper::ToJson(std::int32_t{5}); }).find("Can't add a value here"), std::string::npos);
    std::istringstream text(R"({"depth": 4})");
    EXPECT_EQ(JsonMapper::ToObject<Chain>(text).depth, 4);
    // Empty text holds no value at all, and a shared_ptr target then comes back null.
    EXPECT_EQ(JsonMapper::ToObject<std::shared_ptr<Chain>>(""), nullptr);  // no value
    JsonWriter pretty;
    pretty.SetPrettyPrint(true);
    // The caller's writer keeps its own settings and collects the text. In pretty mode names are
    // padded so that the colons line up, hence the two spaces after "next".
    JsonMapper::ToJson(Chain{2, nullptr}, pretty);
    EXPECT_EQ(pretty.ToString(), "{\n\t\"depth\" : 2,\n\t\"next\"  : null\n}");
}

TEST(JsonMapper, CachesServeManyThreads) {
    struct Fresh {
        std::int32_t a = 0;
        std::vector<std::string> b;
    };
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // Every thread works on its own numbers: t * 1000 + i with i below 200 never repeats
        // across threads, so thread 3 at step 7 must get exactly 3007 back. Results are only
        // counted here and judged after the join.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                auto v = JsonMapper::ToObject<std::vector<std::map<std::string, std::int32_t>>>(
                    R"([{"x": )" + std::to_string(t * 1000 + i) + "}]");
                std::string text = JsonMapper::ToJson(v);
                if (v.at(0).at("x") == t * 1000 + i && text == R"([{"x":)" + std::to_string(t * 1000 + i) + "}]")
                    ++good;
            }
        });
    }
    // The threads use good by reference, so they must end before it is read or goes out of scope.
    for (auto& th : threads) th.join();
    EXPECT_EQ(good.load(), 8 * 200);
}

}  // namespace
