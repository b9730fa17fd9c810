#pragma once
// The error of a template, scene or resource file that cannot be loaded. Its
// message names the file, the object path inside it, and the component and
// field where the problem is.
#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string object_path, std::string field, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& object_path() const { return object_path_; }
    // "Component.field", or empty when the problem is not in a field.
    const std::string& field() const { return field_; }

private:
    std::string file_, object_path_, field_;
};

}  // namespace engine
