// The client's start-up: language, string tables and configuration when
// started, then the routine that feeds the data document and the save file to
// every module and opens the main menu.
#include <exception>
#include <string>

#include "client/core/client.h"
#include "client/core/lstring.h"
#include "client/core/screens.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "foundation/json/json.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localization.h"
#include "foundation/security/player_prefs_aes.h"
#include "services/config/mod_analytics.h"
#include "services/config/mod_config.h"
#include "services/spree/mod_spree.h"

namespace GameClient {

using KorviPlugin::Data::Json::JObject;
using KorviPlugin::Data::Json::JRef;
using KorviPlugin::Localization::Localization;
using KorviPlugin::Localization::LResources;
using KorviPlugin::Security::PlayerPrefsAES;

LanguageEnum Client::ChooseLanguage() {
    LanguageEnum chosen = LanguageEnum::unkonwn;
    const std::string stored = PlayerPrefsAES::GetString("lang");
    if (!stored.empty()) {
        // A name that can't be parsed leaves the choice at unkonwn, so it falls through to the
        // system language just as an empty setting does.
        if (const auto named = KorviPlugin::Localization::ParseLanguage(stored, true)) chosen = *named;
        else engine::log::warning("[Client] The stored language \"" + stored + "\" names no language");
    }
    if (chosen == LanguageEnum::unkonwn) chosen = Localization::SystemLang();
    if (chosen == LanguageEnum::unkonwn) chosen = LanguageEnum::en;
    return chosen;
}

void Client::on_start() {
    lang = ChooseLanguage();
    // Must come before the string tables, which are looked up by language.
    Localization::Init(lang);
    // RunStep has already recorded and logged the failure, so a plain return is enough. StartInit
    // is then not reached and Inited isn't set.
    if (!LoadStringTable("UIPrefabText", &LString::Load_UIPrefabText)) return;
    if (!LoadStringTable("ClientScriptText", &LString::Load_ClientScriptText)) return;
    // A missing configuration module doesn't stop start-up; only an error while it reads does.
    if (ModConfig* config = Config())
        if (!RunStep("reading the configuration \"ClientConfig\"", [config] { config->InitConfig(); })) return;
    StartInit();
}

bool Client::LoadStringTable(const char* name, void (*load)()) {
    // The dictionary takes what it can and goes on; the game must not start
    // with a table it could not read, so the table is checked first.
    return RunStep(std::string("reading the string table \"") + name + "\"", [name, load] {
        const auto text = LResources::LoadText(name);
        if (!text) throw std::runtime_error("it is missing (looked for " + Localization::ConvertAssetPath(name) + ")");
        const JRef<JObject> table = JObject::Parse(*text);
        if (!table) throw std::runtime_error("it is not a JSON object");
        // The strings are dropped. The calls are made for the error a bad value raises, which then
        // comes before the dictionary has taken anything.
        for (const std::string& key : table->Keys()) (*table)[key]->AsString();
        // The loader gets nothing from the check above; it is given no arguments and loads its
        // table by name.
        load();
    });
}

// Turns any exception into a false result, so callers, coroutines among them, need only test it
// and return. The step runs at once, inside this call, which is why the callers' lambdas may
// capture locals by reference.
template <class Step>
bool Client::RunStep(const std::string& what, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        FailStartup(what + ": " + e.what());
    } catch (...) {
        FailStartup(what + ": unknown error");
    }
    return false;
}

void Client::FailStartup(const std::string& message) {
    startupError_ = message;
    // `what` must read on from "while": the step "reading the save file" that throws "bad data" is
    // logged as "Start-up failed while reading the save file: bad data".
    engine::log::error("[Client] Start-up failed while " + message);
    // This only asks for the end; the code that called RunStep goes on running and must return by
    // itself.
    world().request_quit();
}

void Client::StartInit(InitDone onDone) {
    // Once start-up has completed, `onDone` is dropped without being called.
    if (Inited) return;
    start_routine(Init(std::move(onDone)));
}

// `onDone` is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the first suspension.
engine::Routine Client::Init(InitDone onDone) {
    if (ShowLog()) engine::log::info("[Client] Init Start !");
    co_await engine::next_frame();
    co_await InitData();
    // InitData hands back no result, so a failed step is recognised by the message it left in
    // startupError_.
    if (startupError_) {
        if (onDone) onDone(startupError_);
        co_return;
    }
    if (ShowLog()) engine::log::info("[Client] Init End !");
    if (onDone) onDone(std::nullopt);
}

// Runs the two phases with the loading bar at 0.3, 0.6 and 0.8. Each value is followed by a wait
// of 0.3 s, in which frames can show it, so a full start-up spends at least 0.9 s waiting. Any
// failed step ends the routine before Inited is set and before the menu opens.
engine::Routine Client::InitData() {
    Screens::Current().SetLoaded(false);
    Screens::Current().SetLoadProgress(0.3f);
    co_await engine::wait_seconds(0.3f);

    // Static data: every module reads its tables.
    JsonLiteDB db;
    // Relies on `lang` as on_start set it: each language has its own data document.
    const std::string dataPath = std::string(KorviPlugin::Localization::ToString(lang)) + "/Data";
    const bool loaded = RunStep("reading the data document \"" + dataPath + "\"", [&] {
        const auto text = world().resources().load_or_throw<engine::TextResource>(dataPath);
        if (!text) throw std::runtime_error("it is missing");
        const JRef<JObject> document = JObject::Parse(text->text());
        if (!document) throw std::runtime_error("it is not a JSON object");
        db.Load(*document);
    });
    if (!loaded) co_return;
    for (const auto& handle : modulesList) {
        ClientModule* module = handle.get();
        // Handles don't own their modules, so an empty one is passed over here, as it is in
        // InitInfo.
        if (!module) continue;
        if (ShowLog()) engine::log::info("[Clinet] init mod " + module->object().name());
        // The first module that fails ends start-up: the modules after it get no tables and the
        // save file isn't read.
        if (!RunStep("reading the tables of module " + module->object().name(), [&] { module->InitData(db); }))
            co_return;
    }
    Screens::Current().SetLoadProgress(0.6f);
    co_await engine::wait_seconds(0.3f);

    // The save file: every module reads its part.
    if (!RunStep("reading the save file", [this] { InitInfo(); })) co_return;
    Screens::Current().SetLoadProgress(0.8f);
    co_await engine::wait_seconds(0.3f);

    // Set before the menu opens, so whatever the calls below trigger already sees start-up as
    // complete.
    Inited = true;
    engine::log::info("[Client] Client Inited");
    Screens::Current().ShowMainMenu();
    // Has to stay between the two screen calls: ShowMainMenu expects the show point not to be
    // reported yet, and MainMenuEntered expects that it has been.
    if (ModSpree* spree = Spree()) spree->OnArriveShowPoint(ShowPoint::EnterGame);
    Screens::Current().MainMenuEntered();
    if (ModAnalytics* analytics = Analytics()) analytics->OnEnterGame();
    // Holds InitData open for one more frame, so Init calls `onDone` only after the menu has been
    // opened and a frame has passed.
    co_await engine::next_frame();
}

}  // namespace GameClient
