/*
 * Adds commands with which a script checks the screens and steers the desktop host and bundle
 * payments. Each command parses the rest of its line, reads or changes the live state, and reports
 * a mismatch or bad argument by throwing DriverError with the found and expected values. The
 * helpers above the installer do the shared parsing and turn a missing screen stack or a different
 * host into such an error. Services are looked up when a command runs, so the commands can be
 * installed before those exist.
 */
#include "ui/toolkit/script_checks.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <vector>
#include <string>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "engine/settings/settings.h"
#include "engine/ui/ui_driver.h"
#include "foundation/localization/localized_util.h"
#include "services/host/desktop_host.h"
#include "services/host/mod_native.h"
#include "services/spree/mod_spree.h"
#include "ui/sound/audio_controller.h"
#include "ui/stack/main_ui_controller.h"
#include "ui/toolkit/ui_helper.h"

namespace UI {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

MainUIController& Stack() {
    MainUIController* ui = MainUIController::Instance();
    if (!ui) throw DriverError("no screen stack");
    return *ui;
}

// A Map entry with the dialogs Exit and Setting gives Map[Exit,Setting]; one without dialogs gives
// just Map.
std::string Entry(const MainUIType& e) {
    std::string s(ToString(e.menu));
    if (e.dialogList.empty()) return s;
    s += "[";
    for (std::size_t i = 0; i < e.dialogList.size(); ++i) s += (i ? "," : "") + std::string(ToString(e.dialogList[i]));
    return s + "]";
}

// Joins the entries in stack order with single spaces, the form that expect_stack compares with.
std::string StackText() {
    std::string s;
    for (const MainUIType& e : Stack().Stack()) s += (s.empty() ? "" : " ") + Entry(e);
    return s;
}

// The scripted answers and call counts belong to DesktopHost, so any other host ends the command
// here.
GameClient::DesktopHost& Host() {
    auto* host = dynamic_cast<GameClient::DesktopHost*>(&GameClient::ModNative::CurrentHost());
    if (!host) throw DriverError("the host is not the desktop host");
    return *host;
}

// Splits at any run of whitespace; a blank line gives an empty list.
std::vector<std::string> Words(const std::string& rest) {
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Outcomes of a scripted host section, each one of `allowed`.
nlohmann::json Outcomes(const std::string& rest, std::initializer_list<std::string_view> allowed) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& w : Words(rest)) {
        // One unknown word rejects the whole command before the host's script is changed.
        if (std::find(allowed.begin(), allowed.end(), w) == allowed.end())
            throw DriverError("unknown outcome \"" + w + "\"");
        list.push_back(w);
    }
    if (list.empty()) throw DriverError("no outcome given");
    return list;
}

// Takes the first word and ignores what follows; a blank line gives an empty string.
std::string Word(const std::string& rest) {
    std::istringstream in(rest);
    std::string w;
    in >> w;
    return w;
}

}  // namespace

void InstallScriptChecks() {
    UiDriver::add_command("click_guide", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        float x = 0, y = 0, r = 0;
        // Fewer than three numbers, as in "100 200", or a radius of 0 is refused before the guide
        // is shown.
        if (!(in >> x >> y >> r) || r <= 0) throw DriverError("click_guide takes X Y RADIUS");
        UIHelper::ShowClickGuide(x, y, r);
    });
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
        // The words are joined again with single spaces, so extra blanks between entries do not
        // matter. Blanks inside brackets do: "Map[Exit, Setting]" keeps its space and cannot match
        // Map[Exit,Setting]. With no words the stack has to be empty.
        std::string want, w;
        while (in >> w) want += (want.empty() ? "" : " ") + w;
        const std::string got = StackText();
        if (got != want) throw DriverError("the stack is \"" + got + "\", not \"" + want + "\"");
    });
    UiDriver::add_command("expect_text_key", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        std::string path, key;
        in >> path >> key;
        // The key is translated at the moment of the check, so a script can name a key and need
        // not contain the displayed text.
        const std::string want = LocalizedUtil::t(key), got = driver.text(path);
        if (got != want) throw DriverError("text of " + path + " is \"" + got + "\", not " + key + " \"" + want + "\"");
    });
    UiDriver::add_command("expect_music", [](UiDriver&, const std::string& rest) {
        AudioController* audio = AudioController::Instance();
        const engine::AudioSource* music = audio ? audio->musicBG.get() : nullptr;
        // A missing controller, source or clip and a stopped source count alike as silence,
        // reported as "None".
        const bool playing = music && music->clip() && music->is_playing();
        const std::string got = playing ? music->clip()->resource_name() : "None";
        if (got != Word(rest)) throw DriverError("the music is " + got + ", not " + rest);
    });
    UiDriver::add_command("expect_setting", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string key, want;
        in >> key;
        // Skips the blanks after the key and takes the rest of the line, so the expected value may
        // contain spaces; without one it stays empty.
        std::getline(in >> std::ws, want);
        // The fallback makes an absent setting visible: expecting the value <unset> checks that
        // the key is not stored.
        const std::string got = engine::settings::get_string(key, "<unset>");
        if (got != want) throw DriverError("setting " + key + " is \"" + got + "\", not \"" + want + "\"");
    });
    UiDriver::add_command("expect_balance", [](UiDriver&, const std::string& rest) {
        const GameClient::PlayerInfo* player = GameClient::Client::Player();
        if (!player) throw DriverError("no player profile");
        std::istringstream in(rest);
        // A missing number leaves -1 behind, so "expect_balance 100" cannot pass on a diamond
        // balance of zero or more.
        long coins = -1, diamonds = -1;
        in >> coins >> diamonds;
        if (player->Coin != coins || player->Diamond != diamonds)
            throw DriverError("the balance is " + std::to_string(player->Coin) + " coins " +
                              std::to_string(player->Diamond) + " diamonds, not " + rest);
    });

    // --- the desktop host's answers and the outside payment, chosen by the script ---
    UiDriver::add_command("host_video", [](UiDriver&, const std::string& rest) {
        // The nested pairs become a JSON object with "video" holding "outcomes", so the patch
        // names only the part to change.
        Host().Rescript({{"video", {{"outcomes", Outcomes(rest, {"complete", "cancel", "fail"})}}}});
    });
    UiDriver::add_command("host_video_ready", [](UiDriver&, const std::string& rest) {
        const std::string w = Word(rest);
        // Other spellings such as "True" are refused, since the comparison below would quietly
        // turn them into false.
        if (w != "true" && w != "false") throw DriverError("host_video_ready takes true or false");
        Host().Rescript({{"video", {{"ready", w == "true"}}}});
    });
    UiDriver::add_command("host_pay", [](UiDriver&, const std::string& rest) {
        Host().Rescript({{"pay", {{"outcomes", Outcomes(rest, {"success", "fail", "cancel", "refuse"})}}}});
    });
    UiDriver::add_command("host_script", [](UiDriver&, const std::string& rest) {
        // Parsing without exceptions turns malformed text into a discarded value, which is no
        // object either, so one test catches both that and valid JSON such as [1].
        const nlohmann::json patch = nlohmann::json::parse(rest, nullptr, false);
        if (!patch.is_object()) throw DriverError("host_script takes a JSON object");
        Host().Rescript(patch);
    });
    UiDriver::add_command("host_event", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string name, content;
        in >> name;
        std::getline(in >> std::ws, content);
        if (name.empty()) throw DriverError("host_event takes an event name");
        // An event without content is raised with an empty object. Unlike host_script, content of
        // any JSON kind is accepted, a bare number included.
        if (content.empty()) content = "{}";
        if (nlohmann::json::parse(content, nullptr, false).is_discarded())
            throw DriverError("the content of host_event is not JSON");
        Host().RaiseEvent(name, content);
    });
    UiDriver::add_command("expect_host_call", [](UiDriver&, const std::string& rest) {
        const std::vector<std::string> w = Words(rest);
        if (w.empty()) throw DriverError("expect_host_call takes a method");
        const std::size_t got = Host().CallCount(w[0]);
        // With a count the number must match exactly, so a count of 0 checks that the method was
        // not called; without a count a single call is enough.
        if (w.size() > 1 ? got != std::stoul(w[1]) : got == 0)
            throw DriverError("the host's " + w[0] + " was called " + std::to_string(got) + " times, not " +
                              (w.size() > 1 ? w[1] : std::string("at least once")));
    });
    UiDriver::add_command("pay_bundle", [](UiDriver&, const std::string& rest) {
        const std::string outcome = Word(rest);
        if (outcome != "success" && outcome != "fail" && outcome != "cancel")
            throw DriverError("pay_bundle takes success, fail or cancel");
        GameClient::ModSpree* spree = GameClient::Client::Spree();
        if (!spree) throw DriverError("no bundle service");
        for (GameClient::SpreeData* bundle : spree->GetAllSpreeData()) {
            // A reference, so the answer reaches the bundle's own payment and not a copy.
            GameClient::CostInfo& cost = bundle->CostInfo;
            // Only the first waiting bundle in the service's order is answered; if two are
            // waiting, the second needs another pay_bundle.
            if (!cost.Pending()) continue;
            if (outcome == "success")
                cost.CostSuccess();
            else if (outcome == "fail")
                cost.CostFail();
            else
                cost.CostCancel();
            return;
        }
        throw DriverError("no bundle payment is waiting");
    });
}

}  // namespace UI
