/*
 * Loads templates by path for table rows and collects the distinct paths that gave none, so that
 * one warning can cover a whole table. Report is meant to follow the Load calls, since it only
 * prints what they have gathered.
 */
#include "client/data/template_preload.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace GameClient {

std::shared_ptr<const engine::Template> TemplatePreload::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    std::shared_ptr<const engine::Template> found;
    // A malformed path never reaches the resources; found stays null and the path is listed as
    // missing like one that failed to load.
    if (engine::is_valid_resource_path(path)) found = module_.world().resources().load<engine::Template>(path);
    // Rows may share a template (four weapons drop one "DropBox"): each name is listed once.
    if (!found && std::find(missing_.begin(), missing_.end(), path) == missing_.end()) missing_.push_back(path);
    return found;
}

// Leaves the list as it is, so a second call repeats the earlier paths.
void TemplatePreload::Report(std::string_view table) const {
    if (missing_.empty()) return;
    std::string line = "[Client] " + std::string(table) + ": " + std::to_string(missing_.size()) +
                       " templates not found:";
    for (const std::string& path : missing_) line += " " + path;
    engine::log::warning(line);
}

}  // namespace GameClient
