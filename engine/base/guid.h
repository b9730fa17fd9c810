#pragma once
// Random identifiers in the 8-4-4-4-12 hexadecimal form of a version 4 GUID
// ("3f2b1c4e-9a0d-4e6f-8b21-5c7d9e0f1a2b"): 122 random bits from the system's
// random device, lower-case digits.
#include <string>

namespace engine {

std::string new_guid();

}  // namespace engine
