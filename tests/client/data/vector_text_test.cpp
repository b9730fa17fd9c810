// Vector text of the level layouts, read one way and written the other.
#include <gtest/gtest.h>

#include "client/data/vector_text.h"

namespace GameClient {
namespace {

using ojson = nlohmann::ordered_json;

TEST(VectorText, ReadsTheFirstThreeNumbersOfTheText) {
    const struct {
        ojson value;
        engine::Vector3 expected;
    } good[] = {
        {"1,2,3", {1, 2, 3}},
        {" 1.5 , -2,3e1", {1.5f, -2, 30}},
        {"1,2,3,9", {1, 2, 3}},  // parts after the third are ignored
    };
    // Blanks around a part and exponent form are accepted, so " 1.5 , -2,3e1" reads as 1.5, -2 and
    // 30.
    for (const auto& c : good) EXPECT_EQ(StringToVectorConvet::ReadJson(c.value), c.expected) << c.value.dump();
    // Too few parts, words, an empty middle part, empty text and hexadecimal must each throw
    // instead of yielding a partly filled vector.
    for (const char* bad : {"1,2", "a,b,c", "1,,3", "", "0x1,2,3"})
        EXPECT_THROW(StringToVectorConvet::ReadJson(ojson(bad)), std::invalid_argument) << bad;
    EXPECT_TRUE(StringToVectorConvet::CanRead);
    EXPECT_FALSE(StringToVectorConvet::CanWrite);
}

TEST(VectorText, WritesTheCameraAngleOfAnAreaAsText) {
    const ojson area = ojson::parse(
        R"({"Waves": [], "CameraAngle": {"x": 1, "y": 2.5, "z": -30}, "CameraDistance": 12})");
    const ojson written = VectorToStringConvert::WriteJson(area);
    // The ordered JSON type keeps keys in insertion order, so the whole dump can be compared as
    // text. CameraAngle changes from an object to a string in its old place.
    EXPECT_EQ(written.dump(), R"({"Waves":[],"CameraAngle":"1,2.5,-30","CameraDistance":12})");
    // Everything else is written unchanged.
    for (const char* other : {R"([1, 2])", R"({"CameraAngle": "1,2,3"})", R"({"CameraAngle": {"x": 1}})", R"(5)"}) {
        // An angle that is already text, or that lacks y and z, passes through as it came.
        const ojson value = ojson::parse(other);
        EXPECT_EQ(VectorToStringConvert::WriteJson(value), value) << other;
    }
    // The message is compared too, because std::invalid_argument also derives from
    // std::logic_error and would land in the same catch.
    try {
        VectorToStringConvert::ReadJson(ojson("1,2,3"));
        ADD_FAILURE() << "read";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unnecessary because CanRead is false. The type will skip the converter.");
    }
}

}  // namespace
}  // namespace GameClient
