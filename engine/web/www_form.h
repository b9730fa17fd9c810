#pragma once
// The fields of a web form, posted as "application/x-www-form-urlencoded".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WWWForm {
public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    // Fields are sent in the order added; a name may repeat.
    void AddField(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

    // "name=value&..." with every byte but letters, digits and "-._~" written
    // as %XX, and spaces as "+".
    std::string encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
