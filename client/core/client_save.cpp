// The client's save file operations: reading at start-up, writing, starting over.
#include <exception>

#include "client/core/client.h"
#include "client/data/mod_hero.h"
#include "client/data/mod_level.h"
#include "client/data/mod_skill.h"
#include "client/data/mod_weapon.h"
#include "client/player/mod_player.h"
#include "client/save/save_file.h"
#include "engine/base/log.h"
#include "engine/settings/settings.h"

namespace GameClient {

void Client::Save(bool writeSavePoint) {
    if (!Ins) return;
    if (writeSavePoint)
        if (PlayerInfo* player = Player()) player->WriteSavePoint();
    Ins->SaveData();
}

void Client::SaveData() {
    PlayerInfo* player = Player();
    // Without a profile nothing is written, so an existing save file keeps its content.
    if (!player) return;
    nlohmann::ordered_json save = nlohmann::ordered_json::object();
    save["Player"] = player->ToJson();
    SaveFile::ForClient(CacheFileName, OldCacheFileName).Write(save);
}

void Client::InitInfo() {
    // The file is read once and every module gets the same parsed object. An error thrown here or
    // by a module leaves this method; the start-up routine catches it in RunStep.
    const nlohmann::ordered_json save = SaveFile::ForClient(CacheFileName, OldCacheFileName).Read();
    for (const auto& module : modulesList)
        if (ClientModule* m = module.get()) m->InitInfo(save);
}

void Client::Reset() {
    const SaveFile file = SaveFile::ForClient(CacheFileName, OldCacheFileName);
    try {
        if (file.Delete()) engine::log::info("Cache已删除 " + file.CurrentPath().string());
    } catch (const std::exception& e) {
        // A failed deletion is only logged: the reset goes on, and SaveData below still writes the
        // new state.
        engine::log::error(std::string("删除Cache失败 ") + e.what());
    }
    engine::settings::delete_all();
    // Only these modules are reset, not the whole modulesList. A module that gains its own
    // ResetData must be added here to take part in a new game.
    ClientModule* resets[] = {Hero(), Skill(), Weapon(), Level(), ModPlayer()};
    for (ClientModule* m : resets)
        if (m) m->ResetData();
    // Written before ReadSavePoint, so the file holds the profile as the resets left it.
    SaveData();
    if (PlayerInfo* player = Player()) player->ReadSavePoint();
}

void Client::ResetData() {
    if (Ins) Ins->Reset();
}

}  // namespace GameClient
