#pragma once
// The fight areas of a level scene and the road line of the current level:
// the areas it uses, in order. The current area is always the first of the
// road line. The manager also remembers the area the hero entered last and
// the one before it (survival reopens neighbours from them).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Games {

class SpawnArea;

class SpawnAreaManager : public engine::Component {
public:
    static SpawnAreaManager* Ins() { return ins_; }

    // Every area of the scene; area n stands at position n - 1.
    std::vector<engine::Handle<SpawnArea>> Areas;
    std::vector<engine::Handle<SpawnArea>> roadLine;
    std::int32_t currentAreaIndex = 0;
    // The number of the area the hero entered last, and the one before (-1: none).
    std::int32_t nowAreaIndex = 0;
    std::int32_t lastAreaIndex = -1;
    // The number of entries of the last road-line text, minus 1.
    std::int32_t maxAreaIndex = 0;
    bool val1 = false;  // not read

    // Reads the level's road line: area numbers from 1 joined by "|" ("1|3|2").
    // A number outside the area list or an entry that is no whole number is
    // logged and skipped; an empty text uses the first area.
    void SetRoadLine(std::string_view seq);
    SpawnArea* CurrentSpawnArea() const;
    engine::Transform* CurrentAreaHeroSpawnPoint() const;
    engine::Transform* CurrentAreaBossSpawnPoint() const;
    // The road line's entry after the current one; null at the last.
    SpawnArea* NextSpawnArea() const;
    // The area whose number is `n`, or null.
    SpawnArea* AreaByNumber(std::int32_t n) const;

    void CloseAllArea();
    // Closes every other open area, and switches the teleports and save points
    // of every area (this one too) off.
    void CloseOtherExcept(SpawnArea& area);
    void ShowAllTelePort();
    void DisableAllTelePort();
    void ShowAllSavePoint();
    void DisableAllSavePoint();

    static void describe(engine::TypeBuilder<SpawnAreaManager>& t);

protected:
    void on_create() override;
    void on_destroy() override;

private:
    static inline SpawnAreaManager* ins_ = nullptr;
};

}  // namespace Games
