/*
 * Compresses and inflates whole buffers as raw DEFLATE through zlib. Compression writes its output
 * in a single call and throws on failure; inflation works through a fixed buffer and returns
 * nothing for input it cannot use.
 */
#include "engine/web/deflate.h"

#include <zlib.h>

#include <stdexcept>

namespace engine {
namespace {

// Negative window bits select a raw stream without header or trailer.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 16 * 1024;

}  // namespace

std::string deflate_raw(std::string_view data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out;
    // deflateBound gives the largest size this input can need, so one deflate call with Z_FINISH
    // can reach Z_STREAM_END. The string is cut to the real length afterwards.
    out.resize(deflateBound(&zs, static_cast<uLong>(data.size())));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    // Checked after deflateEnd, so the zlib state is released before the throw.
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

std::optional<std::string> inflate_raw(std::string_view data, std::size_t max_bytes) {
    z_stream zs{};
    if (inflateInit2(&zs, kRawWindowBits) != Z_OK) return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[kChunk];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // A stream of 40000 bytes comes out in rounds of 16384, 16384 and 7232 bytes.
        const std::size_t produced = sizeof buffer - zs.avail_out;
        // Tested before the append, so the result never grows past max_bytes. The code set here
        // only marks the failure.
        if (out.size() + produced > max_bytes) {
            rc = Z_MEM_ERROR;
            break;
        }
        out.append(buffer, produced);
        // No progress possible: the input ended before the stream did.
        if (rc == Z_OK && zs.avail_in == 0 && produced == 0) rc = Z_BUF_ERROR;
    }
    const bool complete = rc == Z_STREAM_END && zs.avail_in == 0;
    inflateEnd(&zs);
    if (!complete) return std::nullopt;
    return out;
}

}  // namespace engine
