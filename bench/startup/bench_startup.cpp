// Start-up cost on the shipped content, in milliseconds per phase (best of
// several runs): parsing the English data document, loading it into the table
// store, every module reading its tables, and reading and writing the save file
// (decrypting, parsing, serialising, encrypting, the atomic write).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/registry.h"
#include "client/core/client.h"
#include "client/save/save_file.h"
#include "engine/files/files.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/json/json.h"
#include "foundation/tables/json_lite_db.h"
#include "tests/support/test_paths.h"

namespace {

using Clock = std::chrono::steady_clock;
using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Data::JsonLiteDB::JsonLiteDB;

constexpr int kRepeats = 20;

template <class F>
double BestMs(F&& run) {
    double best = 1e30;
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    const std::filesystem::path assets = test::source_dir() / "assets";
    const std::string text = test::read_file(assets / "resources" / "en" / "Data.json");

    const double parse = BestMs([&] { JObject::Parse(text); });
    const JRef<JObject> document = JObject::Parse(text);
    JsonLiteDB db;
    const double load = BestMs([&] { db.Load(*document); });

    // The menu scene's client and modules, created but not started.
    game_app::register_game_types();
    test::TempDir data;
    engine::files::set_persistent_data_path(data.path());
    engine::World world(engine::WorldOptions{assets});
    world.scenes().load("MenuScene");
    const double modules = BestMs([&] {
        for (const auto& module : GameClient::Client::Ins->modulesList) module->InitData(db);
    });

    const GameClient::SaveFile file = GameClient::SaveFile::ForClient("GameCache", "Cache");
    file.EnsureExists();
    nlohmann::ordered_json save;
    const double read = BestMs([&] { save = file.Read(); });
    const double write = BestMs([&] { file.Write(save); });

    std::printf("start-up phases on the shipped content (best of %d, ms):\n", kRepeats);
    std::printf("  parse of the data document (%zu bytes)  %8.3f\n", text.size(), parse);
    std::printf("  table store load                       %8.3f\n", load);
    std::printf("  every module's tables (InitData)       %8.3f\n", modules);
    std::printf("  save read (%zu bytes)                 %8.3f\n",
                static_cast<std::size_t>(std::filesystem::file_size(file.CurrentPath())), read);
    std::printf("  save write                             %8.3f\n", write);
    engine::files::set_persistent_data_path({});
    return 0;
}
