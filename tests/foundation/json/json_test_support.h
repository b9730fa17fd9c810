#pragma once
// Shared by the node and collection tests.
#include <string>

#include "foundation/json/json.h"

namespace json_test {

// The message of the JsonException `action` raises, or "(no error)".
template <class F>
std::string error_of(F&& action) {
    try {
        action();
    } catch (const KorviPlugin::Data::Json::JsonException& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace json_test
