/*
 * Holds the scene's spawn areas and the order in which a level visits them. SetRoadLine turns a
 * text such as "1|3|2" into roadLine, and currentAreaIndex is the cursor that the current and next
 * lookups read. Two numberings live side by side: currentAreaIndex is a position in roadLine from
 * 0, while nowAreaIndex and lastAreaIndex hold AreaNumber values recorded when the hero enters an
 * area. The close, show and disable methods run over Areas, not just the road line.
 */
#include "level/areas/spawn_area_manager.h"

#include <charconv>
#include <string>

#include "client/core/client.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"
#include "level/areas/spawn_area.h"

namespace Games {

namespace {

// A whole number with nothing else in the text but surrounding blanks.
bool ReadWhole(std::string_view text, std::int32_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Parsing must stop exactly at the end, so " 3 " is read as 3, while "3a", "3 4" and a number
    // too large for 32 bits fail.
    return ec == std::errc{} && ptr == end;
}

}  // namespace

void SpawnAreaManager::on_create() {
    ins_ = this;
    currentAreaIndex = 0;
    // 0 and -1 both mean no area, as area numbers count from 1. The first entry moves the 0 into
    // lastAreaIndex, which still counts as none.
    nowAreaIndex = 0;
    lastAreaIndex = -1;
}

void SpawnAreaManager::on_destroy() {
    if (ins_ == this) ins_ = nullptr;
}

void SpawnAreaManager::SetRoadLine(std::string_view seq) {
    roadLine.clear();
    std::int32_t parts = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = seq.find('|', from);
        const std::string_view part = seq.substr(from, bar == std::string_view::npos ? std::string_view::npos
                                                                                      : bar - from);
        ++parts;
        std::int32_t n = 0;
        if (!ReadWhole(part, n)) {
            // The level data is at fault; the rest of the line still counts.
            if (!seq.empty())
                engine::log::error("[Game] Road line entry \"" + std::string(part) + "\" is not an area number; skipped");
        } else if (n >= 1 && n <= static_cast<std::int32_t>(Areas.size()) && Areas[static_cast<std::size_t>(n - 1)]) {
            // n is a position in Areas counted from 1 and is not compared with AreaNumber. A
            // repeated number is added again, so a line can visit an area twice.
            roadLine.push_back(Areas[static_cast<std::size_t>(n - 1)]);
            if (GameClient::Client::ShowLog()) engine::log::info("[Game] Road line ad area index " + std::to_string(n - 1));
        } else {
            engine::log::error("[Game] Index out of index " + std::to_string(n - 1));
        }
        if (bar == std::string_view::npos) break;
        from = bar + 1;
    }
    // Counts the entries as written, skipped ones included: "1|3|2" gives 2, and an empty text
    // gives 0 because the loop runs once.
    maxAreaIndex = parts - 1;
    if (seq.empty() && !Areas.empty() && Areas.front()) {
        // A level without a road line plays in the scene's first area.
        engine::log::warning("[Game] The level has no road line; it plays in the first area");
        roadLine.push_back(Areas.front());
    }
}

SpawnArea* SpawnAreaManager::CurrentSpawnArea() const {
    if (currentAreaIndex < 0 || currentAreaIndex >= static_cast<std::int32_t>(roadLine.size())) return nullptr;
    return roadLine[static_cast<std::size_t>(currentAreaIndex)].get();
}

engine::Transform* SpawnAreaManager::CurrentAreaHeroSpawnPoint() const {
    SpawnArea* area = CurrentSpawnArea();
    return area ? area->HeroSpawnPos() : nullptr;
}

engine::Transform* SpawnAreaManager::CurrentAreaBossSpawnPoint() const {
    SpawnArea* area = CurrentSpawnArea();
    return area ? area->BossSpawnPos() : nullptr;
}

SpawnArea* SpawnAreaManager::NextSpawnArea() const {
    // A negative sum becomes a huge size_t, so the one comparison guards both ends.
    const auto next = static_cast<std::size_t>(currentAreaIndex + 1);
    return next < roadLine.size() ? roadLine[next].get() : nullptr;
}

SpawnArea* SpawnAreaManager::AreaByNumber(std::int32_t n) const {
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get(); area && area->AreaNumber == n) return area;
    return nullptr;
}

void SpawnAreaManager::CloseAllArea() {
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get()) area->CloseArea();
}

void SpawnAreaManager::CloseOtherExcept(SpawnArea& keep) {
    for (const auto& handle : Areas) {
        SpawnArea* area = handle.get();
        if (!area) continue;
        // The kept area is spared only CloseArea, which would disable its spawn trigger; it still
        // loses its teleports and shop point. Closed areas are handled too, because those can be
        // shown without opening an area.
        if (area != &keep && area->Open()) area->CloseArea();
        area->DisableTeleportTrigger();
        area->DisableShopPoint();
    }
}

void SpawnAreaManager::ShowAllTelePort() {
    constexpr std::int32_t kSurvivalMode = 5;
    // Any mode but 1 enables every teleport, and the null callback means no arrows are requested.
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get()) area->ShowTeleportTrigger(kSurvivalMode, nullptr, 0);
}

void SpawnAreaManager::DisableAllTelePort() {
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get()) area->DisableTeleportTrigger();
}

void SpawnAreaManager::ShowAllSavePoint() {
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get()) area->ShowAreaShopPoint();
}

void SpawnAreaManager::DisableAllSavePoint() {
    for (const auto& handle : Areas)
        if (SpawnArea* area = handle.get()) area->DisableShopPoint();
}

void SpawnAreaManager::describe(engine::TypeBuilder<SpawnAreaManager>& t) {
    t.field("Areas", &SpawnAreaManager::Areas).field("val1", &SpawnAreaManager::val1);
}

}  // namespace Games
