#pragma once
// A world for character tests: a 30 x 30 floor (with a wall when asked) under
// a temporary assets folder that holds a small animator controller with the
// characters' states and behaviours, its clips, and a character template
// carrying every character component. Level services are a recording stand-in.
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_health.h"
#include "battle/characters/level_services.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace GameClient {
class HeroData;
}

namespace Game::testing {

// The first row of the shipped hero table, for records of test characters.
std::unique_ptr<GameClient::HeroData> ShippedHeroRow();

// Level services whose answers tests set and whose calls they read.
class RecordingLevel : public LevelServices {
public:
    bool started = true;
    bool pauseOpen = false;
    float atk = 1.0f;
    float yaw = 0.0f;  // the camera's, degrees
    int resumes = 0;
    std::vector<std::string> deadEffects;
    std::vector<float> globalHud;  // fractions shown on the hero's bar
    std::shared_ptr<engine::Template> bar, text;
    engine::Transform* root = nullptr;

    bool GameStarted() const override { return started; }
    bool autoFire = false;
    bool AutoFire() const override { return autoFire; }
    void ResumeGame() override { ++resumes; }
    bool PauseBoardOpen() const override { return pauseOpen; }
    void SetGlobalHUDValue(int, float fraction, bool) override { globalHud.push_back(fraction); }
    float AtkUpPercent() const override { return atk; }
    float CameraYaw() const override { return yaw; }
    const engine::Template* Resource(SceneTemplate which) const override;
    engine::Transform* HUDRoot() const override { return root; }
    void ShowDeadEffect(GameClient::BodyType type, engine::Vector3, bool isCrit) override {
        deadEffects.push_back(std::to_string(static_cast<int>(type)) + (isCrit ? " crit" : ""));
    }
};

class CharacterWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `wall`: a wall across the middle (x -1..1, z -6..6).
    explicit CharacterWorld(bool wall = false);
    ~CharacterWorld();

    // A character from the test template at `at`, with `role`, `team` and `hp`.
    CharacterHealth& Spawn(engine::Vector3 at, RoleType role, int hp = 100, CharacterTeam team = CharacterTeam::Team2);
    // Runs frames for `seconds` of game time.
    void Run(float seconds);
    void Frames(int count);

    test::TempDir dir;
    std::unique_ptr<RecordingLevel> level = std::make_unique<RecordingLevel>();
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::Template> character;

private:
    LevelServices* previous_ = nullptr;
};

}  // namespace Game::testing
