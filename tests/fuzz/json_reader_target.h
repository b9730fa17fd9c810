#pragma once
// The JSON reader fuzz target, shared by the libFuzzer executable and the corpus replay.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Reads `data` as JSON text in several ways. Bad text may only raise JsonException;
// text that reads must write back to text that reads to the same document. Any other
// exception escapes, and a broken round trip aborts.
void json_reader_target(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
