// Objects and arrays: member names, path lookup, copy and merge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/json/json.h"
#include "tests/foundation/json/json_test_support.h"

using namespace KorviPlugin::Data::Json;

namespace {

using json_test::error_of;

JRef<JObject> object_of(std::string_view json) {
    auto object = JObject::Parse(json);
    EXPECT_TRUE(object) << json;
    return object;
}

TEST(JsonObject, MissingNamesReadAsNamedNone) {
    auto object = object_of("{\"a\": 1}");
    const auto missing = object["hp"];
    EXPECT_TRUE(missing->IsNone());
    EXPECT_EQ(missing->Name(), "hp");
    EXPECT_EQ(missing->OptInt(3), 3);
    EXPECT_EQ(object->Count(), 1);
    EXPECT_EQ(object->Find("hp"), nullptr);
}

TEST(JsonObject, StoringSetsNamesAndKeepsPlaces) {
    auto object = JNew<JObject>();
    object->Set("x", 1);
    object->Set("y", 2);
    object->Set("x", 3);
    object->Add("z", nullptr);
    EXPECT_EQ(object->ToString(), "{\"x\":3,\"y\":2,\"z\":null}");
    EXPECT_TRUE(object["z"]->IsNull());
    EXPECT_EQ(object["x"]->Name(), "x");
    EXPECT_THAT(object->Keys(), testing::ElementsAreArray({"x", "y", "z"}));
    // Position reads take the decimal text as the name.
    object->Set(3, "three");
    EXPECT_EQ(object[3]->AsString(), "three");
    EXPECT_EQ(object["3"]->AsString(), "three");
    EXPECT_TRUE(object[-1]->IsNone());
    EXPECT_EQ(object[-1]->Name(), "-1");
}

TEST(JsonObject, ANodeStoredTwiceCarriesItsLastName) {
    auto first = JNew<JObject>();
    auto second = JNew<JObject>();
    const JRef<JToken> node = 5;
    first->Set("a", node);
    second->Set("b", node);
    EXPECT_EQ(node->Name(), "b");
    // The first object still finds it under its own key but prints and copies the name.
    EXPECT_EQ(first["a"].get(), node.get());
    EXPECT_EQ(first->ToString(), "{\"b\":5}");
    EXPECT_EQ(first->Copy()->ToString(), "{\"b\":5}");
}

TEST(JsonObject, RemoveAndClear) {
    auto object = object_of("{\"a\":1,\"b\":2,\"c\":3}");
    const auto b = object["b"];
    EXPECT_TRUE(object->Remove("b"));
    EXPECT_FALSE(object->Remove("b"));
    EXPECT_EQ(b->Name(), "b");
    EXPECT_EQ(object->ToString(), "{\"a\":1,\"c\":3}");
    EXPECT_EQ(object["c"]->AsInt(), 3);
    object->Clear();
    EXPECT_EQ(object->Count(), 0);
    EXPECT_TRUE(object["a"]->IsNone());
}

TEST(JsonObject, LargeObjectsFindEveryMember) {
    auto object = JNew<JObject>();
    for (int i = 0; i < 500; ++i) object->Set("k" + std::to_string(i), i);
    for (int i = 0; i < 500; i += 7) object->Set("k" + std::to_string(i), -i);
    ASSERT_EQ(object->Count(), 500);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(object["k" + std::to_string(i)]->AsInt(), i % 7 == 0 ? -i : i);
    EXPECT_TRUE(object->Remove("k250"));
    EXPECT_TRUE(object["k250"]->IsNone());
    EXPECT_EQ(object["k251"]->AsInt(), 251);
    // Parsed objects with repeated names keep the last value at the first place.
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"m3\":\"again\"}";
    auto parsed = object_of(text);
    EXPECT_EQ(parsed->Count(), 40);
    EXPECT_EQ(parsed["m3"]->AsString(), "again");
    EXPECT_EQ(parsed->Keys()[3], "m3");
    EXPECT_EQ(parsed["m39"]->AsInt(), 39);
}

TEST(JsonArray, IndexersAndErrors) {
    auto array = JArray::Parse("[10, 20]");
    ASSERT_TRUE(array);
    array->SetName("list");
    EXPECT_EQ(array[1]->AsInt(), 20);
    EXPECT_EQ(array["0"]->AsInt(), 10);
    EXPECT_EQ(array[" 1 "]->AsInt(), 20);
    EXPECT_EQ(error_of([&] { array[2]; }), "Index 2 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(error_of([&] { array[-1]; }), "Index -1 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(error_of([&] { array->Set(5, 1); }), "Index 5 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(error_of([&] { array["x"]; }), "Try to do Get[string]() on Array token! (name=\"list\")");
    EXPECT_EQ(error_of([&] { array->Set("1.0", 1); }), "Try to do Set[string]() on Array token! (name=\"list\")");
    array->Set("1", nullptr);
    EXPECT_TRUE(array[1]->IsNull());
}

TEST(JsonArray, ListOperations) {
    auto array = JNew<JArray>();
    EXPECT_FALSE(array->First());
    EXPECT_FALSE(array->Last());
    array->Add(5);
    array->Add(5.0);
    array->Add(5);
    array->Add(nullptr);
    EXPECT_EQ(array->IndexOf(5.0), 1);
    EXPECT_TRUE(array->Contains(JNew<JNull>()));
    EXPECT_FALSE(array->Contains(std::int64_t{5}));
    EXPECT_TRUE(array->Remove(5));
    EXPECT_EQ(array->ToString(), "[5.0,5,null]");
    array->Insert(3, "end");
    array->Insert(0, nullptr);
    EXPECT_EQ(array->ToString(), "[null,5.0,5,null,\"end\"]");
    array->RemoveAt(0);
    EXPECT_EQ(array->First()->AsDouble(), 5.0);
    EXPECT_EQ(array->Last()->AsString(), "end");
    EXPECT_THROW(array->Insert(9, 1), std::out_of_range);
    EXPECT_THROW(array->RemoveAt(4), std::out_of_range);
    std::vector<JRef<JToken>> target(5);
    array->CopyTo(target, 1);
    EXPECT_EQ(target[1]->AsDouble(), 5.0);
    EXPECT_THROW(array->CopyTo(target, 2), std::out_of_range);
    array->Clear();
    EXPECT_EQ(array->Count(), 0);
}

TEST(JsonArray, ListConversions) {
    auto array = JArray::Parse("[1, 2, 3]");
    const auto doubled = array->ToList<int>([](const JRef<JToken>& t) { return t->AsInt() * 2; });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(array->ToList<int>(nullptr).empty());
    EXPECT_EQ(array->ToArray<int>(nullptr), (std::vector<int>{0, 0, 0}));
    const auto from = JArray::From<int>(
        std::vector<int>{1, 2}, [](const int& v) -> JRef<JToken> { return v == 2 ? nullptr : JRef<JToken>(v); });
    EXPECT_EQ(from->ToString(), "[1,null]");
}

TEST(JsonCollections, DottedPaths) {
    auto doc = object_of("{\"a\": {\"b\": {\"c\": 1}}, \"list\": [10, 20], \"\": {\"\": 7}}");
    doc["list"]->SetName("list");
    struct Case {
        const char* path;
        const char* result;  // the node's text, or the missing name after '?'
    };
    const Case cases[] = {
        {"a.b.c", "1"}, {"a.z.c", "?c"}, {"a.b.c.d", "?d"}, {"list.1", "20"},
        {"a.q", "?q"},  {".", "7"},      {"", "{\"\":7}"},  {"a..b", "?b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = doc->Get(c.path);
        if (c.result[0] == '?') {
            EXPECT_TRUE(found->IsNone());
            EXPECT_EQ(found->Name(), c.result + 1);
        } else {
            EXPECT_EQ(found->ToString(), c.result);
        }
    }
    EXPECT_EQ(error_of([&] { doc->Get("list.5"); }), "Index 5 out of array range! (count=2,name=\"list\")");
    EXPECT_EQ(JRef<JToken>(1)->Get("a.b")->Name(), "a.b");
}

TEST(JsonCollections, CopiesAreDeepAndIndependent) {
    auto source = JArray::Parse("[[1, [2]], {\"k\": {\"v\": 3}}, \"s\"]");
    auto copy = source->Copy()->AsArray();
    EXPECT_EQ(copy->ToString(), source->ToString());
    EXPECT_NE(copy[0].get(), source[0].get());
    EXPECT_NE(copy[1]["k"].get(), source[1]["k"].get());
    EXPECT_EQ(copy[1]["k"]->Name(), "k");
    copy[1]["k"]->Set("v", 4);
    copy[0]->AsArray()->Add(9);
    EXPECT_EQ(source->ToString(), "[[1,[2]],{\"k\":{\"v\":3}},\"s\"]");
    EXPECT_EQ(JNew<JArray>()->Copy()->ToString(), "[]");
}

TEST(JsonCollections, MergeFoldsObjectsAndArrays) {
    auto target = object_of("{\"a\": {\"x\": 1, \"y\": 2}, \"b\": [1, 2, 3], \"c\": 5, \"d\": [{\"p\": 1}]}");
    auto other = object_of(
        "{\"a\": {\"y\": 9, \"z\": 3}, \"b\": [7], \"c\": {\"k\": 1}, \"d\": [{\"q\": 2}, 8], \"e\": true}");
    const auto merged = target->Merge(*other);
    EXPECT_EQ(merged.get(), target.get());
    EXPECT_EQ(target->ToString(),
              "{\"a\":{\"x\":1,\"y\":9,\"z\":3},\"b\":[7,2,3],\"c\":{\"k\":1},\"d\":[{\"p\":1,\"q\":2},8],\"e\":true}");
    // Only copies of the other's nodes end up inside; the other is unchanged.
    EXPECT_NE(target["c"].get(), other["c"].get());
    EXPECT_EQ(other->ToString(), "{\"a\":{\"y\":9,\"z\":3},\"b\":[7],\"c\":{\"k\":1},\"d\":[{\"q\":2},8],\"e\":true}");
    // Merging into itself changes nothing.
    target->Merge(*target);
    EXPECT_EQ(target["d"]->ToString(), "[{\"p\":1,\"q\":2},8]");
    auto array = JArray::Parse("[[1], 2]");
    array->Merge(*JArray::Parse("[[5, 6], {\"o\": 1}, 3]"));
    EXPECT_EQ(array->ToString(), "[[5,6],{\"o\":1},3]");
}

TEST(JsonCollections, EnumerationYieldsChildrenInOrder) {
    auto object = object_of("{\"b\": 1, \"a\": 2}");
    std::string names;
    for (const auto& member : object) names += member->Name();
    EXPECT_EQ(names, "ba");
    EXPECT_TRUE(object->ToJson() == object);
    EXPECT_TRUE(object->OptObject()->IsObject());
    EXPECT_EQ(object->OptCollection(nullptr).get(), object.get());
    EXPECT_EQ(error_of([&] { object->AsInt(); }), "Try to do AsInt() on Object token! (name=\"\")");
    EXPECT_EQ(object->OptInt(4), 4);
    EXPECT_FALSE(object->GetString());
}

}  // namespace
