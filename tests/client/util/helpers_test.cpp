/*
 * Checks small client helpers: named colours, GUID parsing and hashing, typed settings with
 * defaults, and transform shortcuts. The colour and GUID tests work on plain values. The settings
 * test redirects the persistent path to a temporary folder and clears it at the end, and the
 * transform test builds a short object tree whose positions are changed step by step, so its later
 * expectations depend on the earlier calls.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "client/util/color_ex.h"
#include "client/util/common_util.h"
#include "client/util/serializable_guid.h"
#include "client/util/transform_ext.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace {

TEST(ColorExTest, NamedColoursAndTransparentBlackOtherwise) {
    EXPECT_EQ(ColorEx::GetColorByEnum(ColorEnum::Red), engine::Color::red());
    // Both spellings must give the same colour, whatever its value is.
    EXPECT_EQ(ColorEx::GetColorByEnum(ColorEnum::Grey), ColorEx::GetColorByEnum(ColorEnum::Gray));
    EXPECT_EQ(ColorEx::GetColorByEnum(ColorEnum::Cyan), engine::Color(0, 1, 1, 1));
    // A cast lets an enum hold a number without a name; 10 and -1 probe both ends of the range and
    // must give alpha 0 as well.
    EXPECT_EQ(ColorEx::GetColorByEnum(static_cast<ColorEnum>(10)), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(ColorEx::GetColorByEnum(static_cast<ColorEnum>(-1)), engine::Color(0, 0, 0, 0));
}

TEST(SerializableGuidTest, ZeroGuid) {
    const SerializableGuid g;
    EXPECT_EQ(g.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(g.GetHashCode(), 0);
}

TEST(SerializableGuidTest, BytesInTheMicrosoftLayout) {
    const SerializableGuid g("00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their low byte first, so 00112233 becomes 33 22 11 00
    // and 4455 becomes 55 44. The last eight bytes keep the order of the text.
    const std::array<std::uint8_t, 16> expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                                   0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(g.m_GuidBytes, expected);
    EXPECT_EQ(g.GetString(), "00112233-4455-6677-8899-aabbccddeeff");
    // Braces and upper-case digits are accepted and give the same bytes.
    EXPECT_TRUE(g.Equals(SerializableGuid("{00112233-4455-6677-8899-AABBCCDDEEFF}")));
    EXPECT_THROW(SerializableGuid("not a guid"), std::invalid_argument);
    EXPECT_FALSE(SerializableGuid::NewGuid().Equals(SerializableGuid::NewGuid()));
}

// Known values of the wrapping multiply-by-31-and-xor hash over the 16 bytes:
// stored hash tables and peers depend on these exact numbers.
TEST(SerializableGuidTest, HashHasItsKnownValues) {
    const struct {
        const char* guid;
        std::int32_t hash;
    } cases[] = {
        {"00000000-0000-0000-0000-000000000000", 0},
        {"ffffffff-ffff-ffff-ffff-ffffffffffff", -1111531792},
        {"00112233-4455-6677-8899-aabbccddeeff", -1415972172},
        {"00000001-0000-0000-0000-000000000000", -510534177},  // first byte in the layout: 31^15 wraps
        {"00000000-0000-0000-0000-000000000001", 1},           // last byte
    };
    for (const auto& c : cases) EXPECT_EQ(SerializableGuid(c.guid).GetHashCode(), c.hash) << c.guid;
}

TEST(CommonUtilTest, DefaultsAndBools) {
    test::TempDir dir;
    // Settings now go to the temporary folder, so the keys start out unset and the defaults come
    // back.
    engine::files::set_persistent_data_path(dir.path());
    EXPECT_EQ(CommonUtil::GetInt("n", 7), 7);
    EXPECT_TRUE(CommonUtil::GetBool("b", true));
    // False is stored as the integer 0. The default passed below is true, so a false result can
    // only come from the stored value.
    CommonUtil::SetInt("b", false);
    EXPECT_FALSE(CommonUtil::GetBool("b", true));
    CommonUtil::SetInt("b", 2);
    // A stored 2 does not count as true.
    EXPECT_FALSE(CommonUtil::GetBool("b", true));
    CommonUtil::SetFloat("f", 1.5f);
    EXPECT_EQ(CommonUtil::GetFloat("f", 0), 1.5f);
    CommonUtil::SetString("s", "text");
    EXPECT_EQ(CommonUtil::GetString("s", ""), "text");
    // "s" holds a text, so reading it as an integer yields the default 3.
    EXPECT_EQ(CommonUtil::GetInt("s", 3), 3);
    // Cleared before `dir` goes out of scope, so the path does not name a folder that is gone.
    engine::files::set_persistent_data_path({});
}

TEST(TransformExtTest, SingleCoordinatesAndSearch) {
    engine::World world;
    engine::Object& root = world.create_object("Root");
    engine::Object& a = world.create_object("A", &root.transform());
    engine::Object& hidden = world.create_object("Target", &a.transform());
    engine::Object& b = world.create_object("Target", &root.transform());
    // Two objects are called "Target"; the one under A is inactive and deeper, and the search must
    // return the other. The next line shows that the search includes its starting object.
    hidden.set_active(false);

    EXPECT_EQ(TransformExtensionMethods::FindInAllChild(root.transform(), "Target"), &b.transform());
    EXPECT_EQ(TransformExtensionMethods::FindInAllChild(root.transform(), "Root"), &root.transform());
    EXPECT_EQ(TransformExtensionMethods::FindInAllChild(root.transform(), "Missing"), nullptr);

    root.transform().set_position({1, 2, 3});
    TransformExtensionMethods::SetPositionY(a.transform(), 9);
    EXPECT_EQ(a.transform().position(), engine::Vector3(1, 9, 3));
    TransformExtensionMethods::SetLocalPositionZ(a.transform(), -1);
    // A took over the root's (1, 2, 3) and then had its world y set to 9, which is 7 above the
    // root: local (0, 7, 0) before z changes.
    EXPECT_EQ(a.transform().local_position(), engine::Vector3(0, 7, -1));
    TransformExtensionMethods::SetUniformLocalScale(a.transform(), 2);
    EXPECT_EQ(a.transform().local_scale(), engine::Vector3(2, 2, 2));
    TransformExt::SetEulerAngleY(b.transform(), 90);
    EXPECT_NEAR(b.transform().euler_angles().y, 90, 1e-3);
    EXPECT_EQ(TransformExt::HigherPosition(root.transform(), 2), engine::Vector3(1, 4, 3));
}

}  // namespace
