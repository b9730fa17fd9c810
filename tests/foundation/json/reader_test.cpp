#include <gtest/gtest.h>

#include "foundation/json/json.h"

using namespace KorviPlugin::Data::Json;

namespace {

std::string error_of(std::string_view json) {
    try {
        JToken::Parse(json);
    } catch (const JsonException& e) {
        return e.what();
    }
    return "";
}

TEST(JsonReading, ScalarsAreTypedByTheirText) {
    auto array = JArray::Parse("[1, 2.5, -0, 1e2, 0.5e-3, true, null]");
    ASSERT_TRUE(array);
    ASSERT_EQ(array->Count(), 7);
    EXPECT_TRUE(dynamic_cast<JInt*>(array[0].get()));
    EXPECT_EQ(array[0]->AsInt(), 1);
    EXPECT_TRUE(dynamic_cast<JFloat*>(array[1].get()));
    EXPECT_EQ(array[1]->AsFloat(), 2.5f);
    EXPECT_TRUE(dynamic_cast<JInt*>(array[2].get()));
    EXPECT_TRUE(dynamic_cast<JFloat*>(array[3].get()));
    EXPECT_EQ(array[3]->AsFloat(), 100.f);
    EXPECT_EQ(array[4]->AsFloat(), 0.0005f);
    EXPECT_TRUE(array[5]->AsBool());
    EXPECT_TRUE(array[6]->IsNull());
    EXPECT_EQ(array->ToString(), "[1,2.5,0,100.0,0.0005,true,null]");
}

TEST(JsonReading, Errors) {
    EXPECT_EQ(error_of("[01]"), "Invalid character '1' in input string");
    EXPECT_EQ(error_of("[1,]"), "Invalid token '93' in input string");
    EXPECT_EQ(error_of("[1"), "Input doesn't evaluate to proper JSON text");
    EXPECT_EQ(error_of("[tru"), "Invalid character '\xEF\xBF\xBF' in input string");
    EXPECT_EQ(error_of("123 "), "Invalid token 'Number' in input string");
    EXPECT_EQ(error_of("true"), "Invalid token 'True' in input string");
    EXPECT_EQ(error_of("{}x"), "Invalid character 'x' in input string");
    EXPECT_FALSE(JToken::Parse(""));
    EXPECT_FALSE(JToken::Parse("123"));
}

TEST(JsonReading, ObjectsAndStrings) {
    auto object = JObject::Parse("{'a': 'b', 'a': 'c', \"k\": ['\\u0041\\n', \"\\uD83D\\uDE00\"]}");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), 2);
    EXPECT_EQ(object["a"]->AsString(), "c");
    EXPECT_EQ(object["a"]->Name(), "a");
    EXPECT_EQ(object["k"][0]->AsString(), "A\n");
    EXPECT_EQ(object["k"][1]->AsString(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(object->ToString(), "{\"a\":\"c\",\"k\":[\"A\\n\",\"\\uD83D\\uDE00\"]}");
    EXPECT_EQ(object->Get("k.0")->AsString(), "A\n");
    EXPECT_TRUE(object["missing"]->IsNone());
    EXPECT_EQ(object["missing"]->OptInt(7), 7);
}

}  // namespace
