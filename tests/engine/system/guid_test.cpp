/*
 * Checks that random ids have the version 4 layout and do not repeat, and that ids convert to text
 * and back. Parsing accepts dashed, compact and braced text in either letter case, while malformed
 * text gives an empty optional, not a nil id.
 */
#include "engine/system/guid.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/system/random.h"

namespace engine {
namespace {

TEST(Guid, RandomIsVersion4AndUnique) {
    std::set<Guid> seen;
    for (int i = 0; i < 1000; ++i) {
        // Re-seeding the shared generator must not make ids repeat.
        shared_random().set_seed(1);
        Guid g = Guid::random();
        // The high half of byte 6 holds the version; the top two bits of byte 8 must be binary 10.
        // Text position 14 shows the same version digit, after twelve digits and two dashes.
        EXPECT_EQ(g.bytes()[6] >> 4, 4);
        EXPECT_EQ(g.bytes()[8] & 0xC0, 0x80);
        std::string text = g.to_string();
        EXPECT_EQ(text[14], '4');
        EXPECT_TRUE(seen.insert(g).second);
    }
}

TEST(Guid, TextRoundTrip) {
    const std::string text = "0f8fad5b-d9cb-469f-a165-70867728950e";
    auto g = Guid::parse(text);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->bytes()[0], 0x0f);
    EXPECT_EQ(g->bytes()[15], 0x0e);
    EXPECT_EQ(g->to_string(), text);
    EXPECT_EQ(g->to_compact_string(), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(Guid::parse("{0F8FAD5B-D9CB-469F-A165-70867728950E}"), g);
    EXPECT_EQ(Guid::parse("0f8fad5bd9cb469fa16570867728950e"), g);
}

TEST(Guid, NilAndMalformed) {
    EXPECT_TRUE(Guid().is_nil());
    EXPECT_EQ(Guid().to_string(), "00000000-0000-0000-0000-000000000000");
    // One digit short, a wrong separator, a non-hex letter, and an unclosed brace.
    for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b_d9cb-469f-a165-70867728950e",
                            "0f8fad5b-d9cb-469f-a165-70867728950g", "{0f8fad5bd9cb469fa16570867728950e"}) {
        EXPECT_FALSE(Guid::parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine
