#pragma once
// A World over a scratch assets folder holding the shipped menu scene and data
// document, small string tables and a configuration written by the test, with a
// scratch persistent data folder. The packaged default save and the key assets
// come from the repository's streaming assets.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "client/core/client.h"
#include "engine/files/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/settings/settings.h"
#include "foundation/localization/localized_dict.h"
#include "tests/support/test_paths.h"

namespace GameClient::testing {

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture();
    ~ClientFixture() override;

    void Write(const std::string& relative, const std::string& text);
    // The configuration resource, wrapped as the build wraps it.
    void WriteConfig(bool log);
    // Makes the World and loads the menu scene.
    void Start();
    // Steps frames of 1/60 s until start-up has completed or failed (at most `seconds`).
    void RunStartUp(float seconds = 5);
    // The save file in the data folder, decrypted and parsed.
    nlohmann::ordered_json ReadSave() const;

    test::TempDir assets;
    test::TempDir data;
    std::unique_ptr<engine::World> world;
    float elapsed = 0;
};

}  // namespace GameClient::testing
