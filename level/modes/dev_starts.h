#pragma once
// Developer components that start a level scene without the menus, once the
// client has started up: LevelTest plays a story level of the level table,
// GameTest a test map (a layout and a scene set on the component) with a
// chosen hero and weapons. APITest does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/data/level_layout.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace GameClient {
class HeroData;
}

namespace Games {

class GameTest : public engine::Component {
public:
    static GameTest* ins() { return ins_.get(); }

    // The test map's scene and the hero's template name.
    std::string scene;
    std::string hero;
    engine::Handle<engine::Object> TestCharacter;  // not read
    // Not empty: the hero plays without skills (the ids are not read).
    std::vector<std::int32_t> SkillIndex;
    // Not empty: the hero's weapons are level-1 records of these weapon ids.
    std::vector<std::int32_t> WeaponIndex;
    // The test map's layout (set in code: scenes carry no layouts).
    GameClient::Level Level;
    bool loading = false;

    // Logs the layout as one line of JSON.
    void UseSerialize() const;

    GameTest();
    ~GameTest() override;

    static void describe(engine::TypeBuilder<GameTest>& t);

protected:
    void on_create() override { ins_ = this; }
    void on_start() override { loading = true; }
    void on_update() override;
    void on_destroy() override;

private:
    // The row made for a template name no hero row has.
    std::unique_ptr<GameClient::HeroData> madeRow_;
    static inline engine::Handle<GameTest> ins_;
};

class LevelTest : public engine::Component {
public:
    std::int32_t LevelID = 7001;
    // The save point's passed flag to play with.
    bool Passed = false;
    bool loading = true;

    static void describe(engine::TypeBuilder<LevelTest>& t);

protected:
    void on_update() override;
};

class APITest : public engine::Component {};

}  // namespace Games
