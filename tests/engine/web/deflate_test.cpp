/*
 * Checks raw deflate packing: bodies come back byte for byte, and a stream that is cut, extended,
 * malformed or larger than the given limit yields no result at all.
 */
#include "engine/web/deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

TEST(Deflate, RoundTripsAndWritesNoZlibHeader) {
    // The explicit length 3 keeps the leading NUL, at which the plain literal would end.
    const std::string cases[] = {"", "a", std::string("\0\x01\xff", 3), std::string(100000, 'x'),
                                 R"({"P":{"logs":[{"type":"open"}]}})"};
    for (const auto& text : cases) {
        const std::string packed = engine::deflate_raw(text);
        EXPECT_EQ(engine::inflate_raw(packed), text);
    }
    // A zlib stream starts with 0x78; a raw one cannot be read as zlib.
    const std::string packed = engine::deflate_raw("hello hello hello");
    std::string out(64, '\0');
    // On entry size is the room in out: 64 bytes for 17 characters, so the failure cannot come
    // from a short buffer.
    uLongf size = out.size();
    EXPECT_NE(uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
}

TEST(Deflate, RefusesBadStreams) {
    const std::string good = engine::deflate_raw(std::string(5000, 'y') + "tail");
    const struct {
        const char* name;
        std::string data;
        std::size_t limit;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), 1u << 20},
        {"trailing bytes", good + "junk", 1u << 20},
        {"garbage", "not deflate at all", 1u << 20},
        {"above the limit", good, 100},
    };
    for (const auto& c : cases) EXPECT_FALSE(engine::inflate_raw(c.data, c.limit)) << c.name;
}

}  // namespace
