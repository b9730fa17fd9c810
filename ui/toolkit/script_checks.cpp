#include "ui/toolkit/script_checks.h"

#include <sstream>
#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/settings/settings.h"
#include "engine/ui/ui_driver.h"
#include "foundation/localization/localized_util.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"

namespace UI {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

MainUIController& Stack() {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) throw DriverError("no screen stack");
    return *ui;
}

std::string Entry(const MainUIType& e) {
    std::string s(ToString(e.menu));
    if (e.dialogList.empty()) return s;
    s += "[";
    for (std::size_t i = 0; i < e.dialogList.size(); ++i) s += (i ? "," : "") + std::string(ToString(e.dialogList[i]));
    return s + "]";
}

std::string StackText() {
    std::string s;
    for (const MainUIType& e : Stack().Stack()) s += (s.empty() ? "" : " ") + Entry(e);
    return s;
}

std::string Word(const std::string& rest) {
    std::istringstream in(rest);
    std::string w;
    in >> w;
    return w;
}

}  // namespace

void InstallScriptChecks() {
    UiDriver::add_command("expect_menu", [](UiDriver&, const std::string& rest) {
        const std::string got(ToString(Stack().CurrentMenuType()));
        if (got != Word(rest)) throw DriverError("the menu is " + got + ", not " + rest);
    });
    UiDriver::add_command("expect_dialog", [](UiDriver&, const std::string& rest) {
        const std::string got(ToString(Stack().CurrentDialogType()));
        if (got != Word(rest)) throw DriverError("the dialog is " + got + ", not " + rest);
    });
    UiDriver::add_command("expect_stack", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string want, w;
        while (in >> w) want += (want.empty() ? "" : " ") + w;
        const std::string got = StackText();
        if (got != want) throw DriverError("the stack is \"" + got + "\", not \"" + want + "\"");
    });
    UiDriver::add_command("expect_text_key", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        std::string path, key;
        in >> path >> key;
        const std::string want = LocalizedUtil::t(key), got = driver.text(path);
        if (got != want) throw DriverError("text of " + path + " is \"" + got + "\", not " + key + " \"" + want + "\"");
    });
    UiDriver::add_command("expect_music", [](UiDriver&, const std::string& rest) {
        AudioController* audio = AudioController::Instance();
        const engine::AudioSource* music = audio ? audio->musicBG.get() : nullptr;
        const bool playing = music && music->clip() && music->is_playing();
        const std::string got = playing ? music->clip()->resource_name() : "None";
        if (got != Word(rest)) throw DriverError("the music is " + got + ", not " + rest);
    });
    UiDriver::add_command("expect_setting", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string key, want;
        in >> key;
        std::getline(in >> std::ws, want);
        const std::string got = engine::settings::get_string(key, "<unset>");
        if (got != want) throw DriverError("setting " + key + " is \"" + got + "\", not \"" + want + "\"");
    });
    UiDriver::add_command("expect_balance", [](UiDriver&, const std::string& rest) {
        const GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player profile");
        std::istringstream in(rest);
        long coins = -1, diamonds = -1;
        in >> coins >> diamonds;
        if (player->Coin != coins || player->Diamond != diamonds)
            throw DriverError("the balance is " + std::to_string(player->Coin) + " coins " +
                              std::to_string(player->Diamond) + " diamonds, not " + rest);
    });
}

}  // namespace UI
