#pragma once
// 128-bit identifiers (RFC 4122). Fresh ones are version 4 and come from the
// operating system's entropy, never from the shared generator, which the game
// re-seeds with a millisecond and would repeat.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The nil identifier: all zero.
    Guid() = default;
    // Bytes in the order of the text form.
    explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A new random version-4 identifier.
    static Guid random();
    // 32 hex digits, optionally hyphenated 8-4-4-4-12 and optionally in braces;
    // either case. Nothing for any other text.
    static std::optional<Guid> parse(std::string_view text);

    // Lower-case hyphenated form: "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
    std::string to_string() const;
    // Lower-case 32 digits without separators.
    std::string to_compact_string() const;

    const Bytes& bytes() const { return bytes_; }
    bool is_nil() const;

    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace engine
