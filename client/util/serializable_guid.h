#pragma once
// A GUID kept as its 16-byte form, storable by the engine's serialisation. The
// bytes follow the Microsoft GUID byte layout: the first three groups
// little-endian, the last eight bytes in text order.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/guid.h"

class SerializableGuid {
public:
    // 16 zero bytes.
    SerializableGuid() = default;
    explicit SerializableGuid(const engine::Guid& guid);
    // Parses the standard forms (32 hex digits, hyphens and braces optional);
    // throws std::invalid_argument for any other text.
    explicit SerializableGuid(std::string_view text);

    static SerializableGuid NewGuid();

    // The standard hyphenated lower-case text.
    std::string GetString() const;
    std::string ToString() const { return GetString(); }
    // h = (h * 31) ^ b over the bytes, in wrapping 32-bit arithmetic.
    std::int32_t GetHashCode() const;
    bool Equals(const SerializableGuid& other) const { return m_GuidBytes == other.m_GuidBytes; }
    friend bool operator==(const SerializableGuid&, const SerializableGuid&) = default;

    engine::Guid ToGuid() const;

    std::array<std::uint8_t, 16> m_GuidBytes{};
};
