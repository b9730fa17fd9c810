/*
 * Stores a GUID as 16 bytes in the Microsoft layout and swaps the groups at each crossing to or
 * from engine::Guid. Text forms go through engine::Guid, while hashing and comparison use the
 * stored bytes directly.
 */
#include "client/util/serializable_guid.h"

#include <stdexcept>
#include <utility>

namespace {

// The byte layout swaps the first three groups against the text order; the
// mapping is its own inverse.
std::array<std::uint8_t, 16> SwapGroups(const std::array<std::uint8_t, 16>& in) {
    // Each entry names the input byte for that position: 00 11 22 33 44 55 66 77 becomes 33 22 11
    // 00 55 44 77 66.
    static constexpr int kOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::array<std::uint8_t, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = in[kOrder[i]];
    return out;
}

}  // namespace

SerializableGuid::SerializableGuid(const engine::Guid& guid) : m_GuidBytes(SwapGroups(guid.bytes())) {}

SerializableGuid::SerializableGuid(std::string_view text) {
    const auto guid = engine::Guid::parse(text);
    if (!guid) throw std::invalid_argument("not a GUID: " + std::string(text));
    m_GuidBytes = SwapGroups(guid->bytes());
}

SerializableGuid SerializableGuid::NewGuid() { return SerializableGuid(engine::Guid::random()); }

engine::Guid SerializableGuid::ToGuid() const { return engine::Guid(SwapGroups(m_GuidBytes)); }

std::string SerializableGuid::GetString() const { return ToGuid().to_string(); }

std::int32_t SerializableGuid::GetHashCode() const {
    // Unsigned, because overflow wraps there but is undefined for signed integers. Bytes 1, 2 give
    // 1, then 31 ^ 2 = 29.
    std::uint32_t h = 0;
    for (const std::uint8_t b : m_GuidBytes) h = (h * 31u) ^ b;
    return static_cast<std::int32_t>(h);
}
