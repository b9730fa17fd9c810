#include "level/modes/table_names.h"

#include "engine/scene/resources.h"

namespace Games {

bool IsSafeTableName(std::string_view name) {
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '.' && c != '/' && c != '-') return false;
    }
    // Empty names, "." and ".." parts and leading or trailing slashes.
    return engine::is_valid_resource_path(name);
}

}  // namespace Games
