/*
 * Builds the load error's message from the file, object path, field and problem, leaving out an
 * empty path or field.
 */
#include "engine/scene/load_error.h"

namespace engine {
namespace {

std::string describe(const std::string& file, const std::string& path, const std::string& field,
                     const std::string& problem) {
    std::string m = file;
    if (!path.empty()) m += ": object '" + path + "'";
    if (!field.empty()) m += ": field '" + field + "'";
    return m + ": " + problem;
}

}  // namespace

// The base class is initialised first, so describe reads the strings before they are moved into
// the members.
LoadError::LoadError(std::string file, std::string object_path, std::string field, const std::string& problem)
    : std::runtime_error(describe(file, object_path, field, problem)),
      file_(std::move(file)),
      object_path_(std::move(object_path)),
      field_(std::move(field)) {}

}  // namespace engine
