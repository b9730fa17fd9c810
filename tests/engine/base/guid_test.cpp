/*
 * Draws 200 ids from new_guid, matches each whole string against the lowercase version 4 form, and
 * finds repeats by the size of a set.
 */
#include "engine/base/guid.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

namespace {

TEST(Guid, VersionFourFormAndNoRepeats) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = engine::new_guid();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
