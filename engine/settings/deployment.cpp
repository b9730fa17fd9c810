/*
 * Resolves a setting by trying its sources in turn and stopping at the first that has it. Nothing
 * is kept between calls, so get() goes to the disk whenever the environment has no answer.
 */
#include "engine/settings/deployment.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/files/files.h"

namespace engine::deployment {

std::string variable_of(std::string_view name) {
    std::string variable = "GAME_";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // "api-url2" becomes GAME_API_URL2. The cast to unsigned char matters because the ctype
        // functions are undefined for negative values.
        variable += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return variable;
}

std::filesystem::path file() { return files::streaming_assets_path() / kFileName; }

std::string get(std::string_view name, std::string_view fallback) {
    // A variable that is set but empty counts as missing.
    if (const char* value = std::getenv(variable_of(name).c_str()); value && *value) return value;
    const std::optional<std::string> text = files::try_read(file());
    if (!text) return std::string(fallback);
    try {
        const nlohmann::json doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        const auto it = doc.find(std::string(name));
        // A member that is not text falls through to the fallback without a log entry.
        if (it != doc.end() && it->is_string()) return it->get<std::string>();
    } catch (const std::exception& e) {
        log::error("[Deployment] unreadable " + file().string() + ": " + e.what());
    }
    return std::string(fallback);
}

}  // namespace engine::deployment
