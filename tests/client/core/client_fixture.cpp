#include "tests/client/core/client_fixture.h"

#include "client/save/save_file.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "foundation/security/des_util.h"

namespace GameClient::testing {

namespace fs = std::filesystem;

ClientFixture::ClientFixture() {
    engine::files::set_persistent_data_path(data.path());
    engine::settings::delete_all();
    Client::Inited = false;
    LocalizedDict::UnLoad();
    game_app::register_game_types();
    game_app::connect_layers();
    const fs::path shipped = test::source_dir() / "assets";
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "resources");
    fs::copy_file(shipped / "scenes" / "MenuScene.scene.json", assets / "scenes" / "MenuScene.scene.json");
    // The interface's templates and container lists (the menu scene's "UI" root is one) and the
    // folders of the templates the scene nests (the showcase hero); the language folders follow.
    for (const auto& entry : fs::directory_iterator(shipped / "resources")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file()) fs::copy_file(entry.path(), assets / "resources" / name);
        else if (entry.is_directory() && name != "en" && name != "zh" && name != "zht")
            fs::copy(entry.path(), assets / "resources" / name, fs::copy_options::recursive);
    }
    // The build's sound clips (the showcase hero's sounds), under the World's
    // default generated folder; the build's other files (its configuration)
    // stay out, so that the tests' own are the only ones.
    const fs::path clips = assets / "generated" / "resources";
    fs::create_directories(clips);
    for (const auto& entry : fs::directory_iterator(test::build_dir() / "generated" / "resources"))
        if (entry.path().extension() == ".wav") fs::create_symlink(entry.path(), clips / entry.path().filename());
    for (const char* lang : {"en", "zh"}) {
        fs::create_directories(assets / "resources" / lang);
        fs::copy_file(shipped / "resources" / lang / "Data.json", assets / "resources" / lang / "Data.json");
        Write(std::string("resources/") + lang + "/UIPrefabText.json", R"({"UI_Notification1": "Title"})");
        Write(std::string("resources/") + lang + "/ClientScriptText.json", R"({"UI_Notification2": "Text"})");
    }
    WriteConfig(false);
}

ClientFixture::~ClientFixture() {
    world.reset();
    Client::Inited = false;
    LocalizedDict::UnLoad();
    engine::settings::delete_all();
    engine::files::set_persistent_data_path({});
}

void ClientFixture::Write(const std::string& relative, const std::string& text) {
    test::write_file(assets / relative, text);
}

void ClientFixture::WriteConfig(bool log) {
    const std::string config = std::string(R"({"Version": "1.0.0", "VersionCode": 3, "TVMode": false, "Log": )") +
                               (log ? "true" : "false") + R"(, "ShowFPS": false})";
    Write("resources/ClientConfig.txt", KorviPlugin::Security::DESUtil::DefaultEncrypt(std::string_view(config)));
}

void ClientFixture::Start() {
    // Set up as the game sets its World up: the showcase's hero model has an
    // animator and sounds.
    world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
    engine::install_animation(*world);
    engine::install_audio(*world, engine::AudioDevice::Mode::Silent);
    world->scenes().load("MenuScene");
}

void ClientFixture::RunStartUp(float seconds) {
    for (; elapsed < seconds && !Client::Inited && !Client::StartupError(); elapsed += 1.0f / 60)
        world->step(1.0f / 60);
    // One more frame: the routine ends the frame after completion.
    world->step(1.0f / 60);
}

nlohmann::ordered_json ClientFixture::ReadSave() const { return SaveFile::Decode(data / "GameCache"); }

}  // namespace GameClient::testing
