/*
 * Forwards every call to the static functions of ModNative and keeps no state of its own; InitInfo
 * ignores its JSON argument.
 */
#include "services/config/mod_leaderboard.h"

#include "services/host/mod_native.h"

namespace GameClient {

void ModLeaderboard::InitInfo(const nlohmann::ordered_json& /*json*/) { ModNative::InitLeaderboard(); }

void ModLeaderboard::ReportLeaderboard(const std::string& id, const std::string& score) {
    ModNative::ReportLeaderboard(id, score);
}

void ModLeaderboard::ShowLeaderboard(const std::string& id) { ModNative::ShowLeaderboard(id); }

}  // namespace GameClient
