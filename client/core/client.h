#pragma once
// The client: root of the game logic, one component on the root object "Client"
// of the menu scene, with its 26 modules on the same object or below it.
//
// At creation it records itself as Client::Ins and finds its modules in the
// fixed order of GAME_CLIENT_MODULES, which is also the order of both start-up
// phases. When first started it chooses the language, loads the string tables
// and the configuration and runs the start-up routine: the data document to
// every module (InitData), the save file to every module (InitInfo), then the
// main menu (through the screens the upper layers install, see screens.h). Everything else reaches the modules through
// the static accessors here and learns that start-up is complete from Client::Inited.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/client_module.h"
#include "client/core/client_modules.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/type_registry.h"
#include "foundation/localization/language.h"

namespace GameClient {

#define GAME_CLIENT_DECLARE_MODULE(Type, Accessor) class Type;
GAME_CLIENT_MODULES(GAME_CLIENT_DECLARE_MODULE)
#undef GAME_CLIENT_DECLARE_MODULE
class PlayerInfo;

using LanguageEnum = KorviPlugin::Localization::LanguageEnum;

class Client : public engine::Component {
public:
    // The modules found, in the order of discovery; every start-up phase walks it.
    std::vector<engine::Handle<ClientModule>> modulesList;
    // Name of the save file in the persistent data folder.
    std::string CacheFileName = "GameCache";
    // Former name of the save file, still read when the current one is missing.
    std::string OldCacheFileName = "Cache";

    // The client; set at creation, cleared when that client is destroyed.
    static inline Client* Ins = nullptr;
    // Set when start-up has completed; cleared by the language switch.
    static inline bool Inited = false;

    // Console (television and gamepad) mode, set in the scene.
    bool IsConsole = false;
    // Whether the main menu shows its rating button.
    bool isDisplayRate = false;
    // The language chosen when started.
    LanguageEnum lang = LanguageEnum::unkonwn;

    // --- module accessors: the module found for that type, or null ---
#define GAME_CLIENT_MODULE_ACCESSOR(Type, Accessor) static GameClient::Type* Accessor();
    GAME_CLIENT_MODULES(GAME_CLIENT_MODULE_ACCESSOR)
#undef GAME_CLIENT_MODULE_ACCESSOR
    // The player's profile (the player module's Player), or null.
    static PlayerInfo* Player();
    // The configuration's "Log" switch: most diagnostic lines are written only while it is on.
    static bool ShowLog();
    // The scene-set console switch of the client.
    static bool ConsoleMode();

    // Starts the start-up routine unless start-up has completed already;
    // `onDone` is called with no error at its end.
    using InitDone = std::function<void(std::optional<std::string> error)>;
    void StartInit(InitDone onDone = {});

    // --- the save file ---
    // Writes the save file; with `writeSavePoint` the profile's live records are
    // first copied into its save point, so that they reach the file.
    static void Save(bool writeSavePoint);
    // Writes the save file now.
    void SaveData();
    // The second start-up phase: reads the save file and hands it to every module.
    void InitInfo();
    // Starts over with a new game.
    void Reset();
    static void ResetData();

    void getDisplayRate(bool rate) { isDisplayRate = rate; }

    // The message of the error that stopped start-up, if one did. A start-up
    // error (a missing or malformed data table, configuration, string table or
    // default save) is logged with what was being read, and the run is asked to end.
    static const std::optional<std::string>& StartupError() { return startupError_; }
    // The language the client starts in: the stored "lang" setting (a language
    // name in any letter case), else the streamed or system language, else en.
    static LanguageEnum ChooseLanguage();

    static void describe(engine::TypeBuilder<Client>& t) {
        t.field("CacheFileName", &Client::CacheFileName)
            .field("IsConsole", &Client::IsConsole)
            .field("isDisplayRate", &Client::isDisplayRate);
    }

protected:
    void on_create() override;
    void on_start() override;
    void on_destroy() override;

private:
    template <class T>
    void FindModule(engine::Handle<T>& slot, std::string_view name);
    void FindModules();
    // Loads one string table language-first; false (start-up failed) when it is missing or malformed.
    bool LoadStringTable(const char* name, void (*load)());
    engine::Routine Init(InitDone onDone);
    engine::Routine InitData();
    // Runs one start-up step; a thrown error fails start-up with `what` and the error.
    template <class Step>
    bool RunStep(const std::string& what, Step&& step);
    // Logs why start-up stopped, records it and asks the run to end.
    void FailStartup(const std::string& message);

    // One slot per module, named after its accessor: slot_Config, slot_Native, ...
#define GAME_CLIENT_MODULE_SLOT(Type, Accessor) engine::Handle<GameClient::Type> slot_##Accessor;
    GAME_CLIENT_MODULES(GAME_CLIENT_MODULE_SLOT)
#undef GAME_CLIENT_MODULE_SLOT

    static inline std::optional<std::string> startupError_;
};

}  // namespace GameClient
