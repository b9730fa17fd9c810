/*
 * Checks form encoding: unreserved characters stay, a space becomes a plus sign, and other bytes,
 * including those of UTF-8 text, become %XX.
 */
#include "engine/web/www_form.h"

#include <gtest/gtest.h>

namespace {

TEST(WWWForm, FieldsAreEscapedSoThatNoValueSplitsTheForm) {
    struct Case {
        const char* name;
        const char* value;
        const char* encoded;
    };
    for (const Case& c :
         {Case{"uid", "abc-1.2_3~", "uid=abc-1.2_3~"}, Case{"a b", "c d", "a+b=c+d"}, Case{"k", "x&y=z", "k=x%26y%3Dz"},
          Case{"k", "+/%", "k=%2B%2F%25"}, Case{"k", "中", "k=%E4%B8%AD"}, Case{"k", "", "k="}}) {
        engine::WWWForm form;
        form.AddField(c.name, c.value);
        EXPECT_EQ(form.encoded(), c.encoded) << c.value;
    }
    // A repeated name is appended and does not replace the earlier field.
    engine::WWWForm two;
    two.AddField("a", "1");
    two.AddField("a", "2");
    EXPECT_EQ(two.encoded(), "a=1&a=2");
}

}  // namespace
