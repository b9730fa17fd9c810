// Lenient reads of save members: numbers outside the member's type are clamped
// and logged, never wrapped or turned into undefined values.
#include "client/data/json_read.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/base/log.h"

namespace GameClient {
namespace {

using ojson = nlohmann::ordered_json;

// Feeds number texts through JsonValue as the member "Coin" and checks both the value returned and
// whether something was logged. The texts go through the JSON parser, which decides between
// signed, unsigned and floating storage. The outcome is the value cut to T, the nearest limit of T
// with a log entry, or the default when the member is not a number.
template <class T>
struct Case {
    const char* text;
    T expected;
    bool logged;
};

template <class T>
void ExpectReads(const std::initializer_list<Case<T>>& cases) {
    for (const Case<T>& c : cases) {
        SCOPED_TRACE(c.text);
        const ojson row = ojson::parse(std::string(R"({"Coin": )") + c.text + "}");
        // A new capture per case keeps an earlier entry from satisfying a later check.
        engine::LogCapture log;
        // No numeric case expects 7, so a 7 can only be the default.
        EXPECT_EQ(JsonValue<T>(row, "Coin", T(7)), c.expected);
        EXPECT_EQ(log.contains("\"Coin\": "), c.logged);
    }
}

TEST(JsonRead, Int32OutOfRangeClampsAndLogs) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // The fraction is dropped before the upper limit is judged: 2147483647.5 becomes 2147483647
    // and fits, but 2147483648.0 is one too many.
    ExpectReads<std::int32_t>({
        {"100", 100, false},
        {"-2147483648", kMin, false},
        {"2147483647", kMax, false},
        {"2147483648", kMax, true},
        {"4294967396", kMax, true},  // would wrap to 100
        {"-2147483649", kMin, true},
        {"18446744073709551615", kMax, true},
        {"1e300", kMax, true},  // would be undefined (INT_MIN in practice)
        {"-1e300", kMin, true},
        {"2147483647.5", kMax, false},
        {"2147483648.0", kMax, true},
        {"12.9", 12, false},
        {"\"12\"", 7, false},  // not a number: the default
    });
}

TEST(JsonRead, OtherNumberTypesClampToTheirRange) {
    ExpectReads<std::int64_t>({
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), false},
        {"9223372036854775808", std::numeric_limits<std::int64_t>::max(), true},
        {"1e19", std::numeric_limits<std::int64_t>::max(), true},
        {"-1e19", std::numeric_limits<std::int64_t>::min(), true},
    });
    // For an unsigned type -0.5 is logged, although cutting its fraction would already give 0.
    ExpectReads<std::uint32_t>({
        {"-1", 0u, true},
        {"4294967296", std::numeric_limits<std::uint32_t>::max(), true},
        {"-0.5", 0u, true},
    });
    // The lower limit is lowest(), since min() of a floating type is its smallest positive normal
    // value.
    ExpectReads<float>({
        {"1e300", std::numeric_limits<float>::max(), true},
        {"-1e300", std::numeric_limits<float>::lowest(), true},
        {"1.5", 1.5f, false},
    });
}

}  // namespace
}  // namespace GameClient
