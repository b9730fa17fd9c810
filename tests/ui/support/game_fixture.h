#pragma once
// The shipped game in a World of its own: the real menu scene, data and
// templates, a scratch persistent data folder (save file, settings and the
// desktop host's script), started up to the main menu.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/recording_device.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

namespace UI::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // The desktop host's script (before Start).
    void HostScript(const nlohmann::json& script);
    // Makes the World, loads the menu scene and runs the start-up.
    void Start();
    // Destroys the World (a quit); Start again is the next launch.
    void Quit();
    void Step(int frames = 1, float dt = 1.0f / 60);
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Shows the shop and lets it build its list.
    void OpenShop();
    nlohmann::ordered_json ReadSave() const;
    // The last notice's text.
    static std::string LastNotice();

    test::TempDir data;
    engine::RecordingDevice device;
    std::unique_ptr<engine::World> world;
};

}  // namespace UI::testing
