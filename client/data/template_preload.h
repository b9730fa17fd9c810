#pragma once
// Loads the templates that table rows name (characters, skills, items) from the
// named resources. A template that is not there is no error: the row keeps no
// template, and one line per table lists the missing paths, each once.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Template;
}  // namespace engine

namespace GameClient {

class TemplatePreload {
public:
    // Loads through the resources of the module's World.
    explicit TemplatePreload(const engine::Component& module) : module_(module) {}

    // The template at `path`, or null (remembered for Report); an empty path
    // names no template.
    std::shared_ptr<const engine::Template> Load(const std::string& path);
    // Logs one warning counting and naming the distinct paths that had no template.
    void Report(std::string_view table) const;

private:
    const engine::Component& module_;
    std::vector<std::string> missing_;
};

}  // namespace GameClient
