#pragma once
// Names of templates read from the data tables. Tables can be replaced by
// downloaded overrides, so a name is only used when it stays under the
// resource root: no "..", no absolute path, no backslash or NUL, and nothing
// but letters, digits and "_./-".
#include <string_view>

namespace Games {

bool IsSafeTableName(std::string_view name);

}  // namespace Games
