// Objects and arrays: member names, path lookup, copy and merge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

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

// Parsed and copied arrays keep small elements (32-bit ints, floats, bools, nulls)
// without nodes until they are read; every read must see one node of the right class.
TEST(JsonArray, SmallElementsReadAsStableNodes) {
    auto array = JArray::Parse("[7, -2147483648, 1.5, -0.0, true, false, null, 4294967296, \"s\", [3]]");
    ASSERT_TRUE(array);
    // Copy and write before any element was read: both work on the unread elements.
    const auto copy = array->Copy()->AsArray();
    EXPECT_EQ(array->ToString(), "[7,-2147483648,1.5,-0.0,true,false,null,4294967296,\"s\",[3]]");
    EXPECT_EQ(copy->ToString(), array->ToString());
    struct Case {
        std::int32_t index;
        const std::type_info& type;
        const char* text;
    };
    const Case cases[] = {
        {0, typeid(JInt), "7"},          {1, typeid(JInt), "-2147483648"}, {2, typeid(JFloat), "1.5"},
        {3, typeid(JFloat), "-0"},       {4, typeid(JBool), "True"},       {5, typeid(JBool), "False"},
        {6, typeid(JNull), "null"},      {7, typeid(JLong), "4294967296"}, {8, typeid(JString), "s"},
        {9, typeid(JArray), "[3]"},
    };
    for (const auto& c : cases) {
        const JRef<JToken> first = array[c.index];
        // typeid of a plain reference: clang warns when the operand is a call.
        const JToken& node = *first;
        EXPECT_EQ(typeid(node), c.type) << c.index;
        EXPECT_EQ(first->ToString(), c.text) << c.index;
        EXPECT_EQ(first->Name(), "") << c.index;
        // The same node on every read, however it is reached.
        EXPECT_EQ(array[c.index].get(), first.get()) << c.index;
        EXPECT_EQ(array->begin()[c.index].get(), first.get()) << c.index;
    }
    // A name given through one read shows through the next.
    array[0]->SetName("seven");
    EXPECT_EQ(array[0]->Name(), "seven");
    // Reads through a const reference in a loop turn each element into its node once.
    std::vector<const JToken*> seen;
    for (const auto& element : *copy) seen.push_back(element.get());
    for (std::int32_t i = 0; i < copy->Count(); ++i) EXPECT_EQ(copy[i].get(), seen[static_cast<std::size_t>(i)]);
    // The copy's nodes are its own.
    EXPECT_NE(copy[0].get(), array[0].get());
    EXPECT_EQ(copy[0]->Name(), "");
    // Element equality, search and removal compare values as before.
    EXPECT_EQ(copy->IndexOf(JRef<JToken>(1.5f)), 2);
    EXPECT_TRUE(copy->Remove(JRef<JToken>(7)));
    EXPECT_EQ(copy->ToString(), "[-2147483648,1.5,-0.0,true,false,null,4294967296,\"s\",[3]]");
    // A read element stored in an object is that node, named by the object.
    auto object = JNew<JObject>();
    object->Set("n", array[4]);
    EXPECT_EQ(object->Find("n"), array[4].get());
    EXPECT_EQ(array[4]->Name(), "n");
    // Unread elements in nested arrays are merged by position like nodes.
    auto target = JArray::Parse("[[1, 2], 3, null]");
    target->Merge(*JArray::Parse("[[9], false, 2.5, 4]"));
    EXPECT_EQ(target->ToString(), "[[9,2],false,2.5,4]");
    // Pretty text of an unread array is the same as of a read one.
    const auto unread = JArray::Parse("[1, [true, null]]");
    const auto read = JArray::Parse("[1, [true, null]]");
    for (const auto& element : *read) element->Type();
    for (const auto& element : *read[1]->AsArray()) element->Type();
    EXPECT_EQ(unread->ToFormatString(), read->ToFormatString());
}

// A large array of numbers is torn down and copied without a node per element.
TEST(JsonArray, LargeNumberArraysCopyAndFree) {
    std::string text = "[";
    for (int i = 0; i < 100000; ++i) text += std::to_string(i % 1000 - 500) + (i % 3 == 0 ? ".25," : ",");
    text += "0]";
    auto array = JArray::Parse(text);
    ASSERT_TRUE(array);
    EXPECT_EQ(array->Count(), 100001);
    EXPECT_EQ(array[3]->AsFloat(), -497.25f);
    EXPECT_EQ(array[4]->AsInt(), -496);
    const auto copy = array->Copy();
    EXPECT_EQ(copy->ToString(), array->ToString());
}

}  // namespace
