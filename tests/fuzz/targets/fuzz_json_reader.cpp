// libFuzzer entry for the JSON reader.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/json_reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::json_reader_target(data, size);
    return 0;
}
