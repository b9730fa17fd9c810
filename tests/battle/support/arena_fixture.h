#pragma once
// The shipped arena scene with the shipped assets, its game started: a test
// base for the shipped characters, skills and summons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/character_health.h"
#include "engine/scene/world.h"

namespace Game::testing {

class ShippedArena : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;
    void Run(float seconds);
    // A character from its shipped template at `at`, registered as a hero or an enemy.
    CharacterHealth& Spawn(const std::string& name, engine::Vector3 at);

    std::unique_ptr<engine::World> world;
};

}  // namespace Game::testing
