/*
 * Gives a test a world rooted in a temporary folder, with helpers that write templates and scenes
 * where the world's resources expect them, and a global journal pointer that is set for the life
 * of the fixture.
 */
#pragma once
// A World over a scratch assets folder that tests fill with files.
#include "tests/engine/scene/test_types.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

namespace engine::testing {

struct AssetFixture : ::testing::Test {
    AssetFixture() {
        register_test_types();
        g_journal = &journal;
    }
    ~AssetFixture() override { g_journal = nullptr; }

    void write(const std::string& relative, const std::string& text) { test::write_file(dir.path() / relative, text); }
    void write_template(const std::string& name, const std::string& text) {
        write("resources/" + name + ".template.json", text);
    }
    void write_scene(const std::string& name, const std::string& text) {
        write("scenes/" + name + ".scene.json", text);
    }
    std::shared_ptr<Template> load(const std::string& name) { return world.resources().load_or_throw<Template>(name); }

    ::test::TempDir dir;
    Journal journal;
    // Declared last, so the folder and the journal exist before the world and are destroyed after
    // it.
    World world{WorldOptions{dir.path()}};
};

}  // namespace engine::testing
