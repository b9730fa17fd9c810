#include <gtest/gtest.h>

#include "foundation/json/json.h"

using namespace KorviPlugin::Data::Json;

namespace {

TEST(JsonWriting, IndentedAndCompactForms) {
    auto object = JNew<JObject>();
    object->Set("a", 1);
    object->Set("bb", JNew<JArray>(std::vector<JRef<JToken>>{true, nullptr}));
    object->Set("c", JNew<JObject>());
    EXPECT_EQ(object->ToFormatString(),
              "{\n\t\"a\" : 1,\n\t\"bb\" : [\n\t\ttrue,\n\t\tnull\n\t],\n\t\"c\"  : {\n\t}\n}");
    EXPECT_EQ(object->ToString(), "{\"a\":1,\"bb\":[true,null],\"c\":{}}");
}

}  // namespace
