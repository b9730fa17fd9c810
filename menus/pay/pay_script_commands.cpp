/*
 * Script commands that drive the UI while real time passes, so a script can wait for a payment or
 * a service answer. Each command parses its own arguments from the rest of the line and throws
 * DriverError when they are unusable. The three waits share one loop that steps the driver a frame
 * at a time, and they differ in the condition they test between frames. The remaining command
 * flips a switch on the bundle service and steps no frames.
 */
#include "menus/pay/pay_script_commands.h"

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "client/core/client.h"
#include "client/player/player_info.h"
#include "services/spree/mod_spree.h"
#include "engine/ui/ui_driver.h"

namespace UI {
namespace {

using engine::ui::DriverError;
using engine::ui::UiDriver;

// Runs frames at 60 a second of real time until `done` or `seconds` pass; whether `done` held.
bool RealFrames(UiDriver& driver, float seconds, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<float>(seconds);
    for (int frame = 1;; ++frame) {
        // Tested before the deadline, so a wait of 0 seconds still gets one check, and a condition
        // met in the last frame counts.
        if (done && done()) return true;
        // Without a condition, running out of time is the expected end and returns true.
        if (std::chrono::steady_clock::now() >= end) return !done;
        driver.step(1);
        // Each wake-up is counted from the start, not from the previous frame, so sleep errors
        // don't add up and a slow frame is caught up by shorter sleeps. At 600 s this is 36000
        // frames, about 600 million microseconds, which still fits an int.
        std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 16667));
    }
}

float Seconds(std::istringstream& in, const char* command, float fallback) {
    std::string word;
    if (!(in >> word)) return fallback;
    try {
        std::size_t used = 0;
        const float s = std::stof(word, &used);
        // stof stops at the first character it can't use, so "5s" parses as 5 with one character
        // used and is refused here.
        if (used == word.size() && s >= 0 && s <= 600) return s;
    } catch (const std::exception&) {
    }
    throw DriverError(std::string(command) + " needs seconds from 0 to 600, got '" + word + "'");
}

}  // namespace

void InstallPayScriptCommands() {
    UiDriver::add_command("wait_real", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        RealFrames(driver, Seconds(in, "wait_real", -1), {});
    });
    UiDriver::add_command("wait_visible", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        std::string path;
        if (!(in >> path)) throw DriverError("wait_visible needs a node path");
        const float seconds = Seconds(in, "wait_visible", 10);
        if (!RealFrames(driver, seconds, [&] { return driver.find(path) && driver.visible(path); }))
            throw DriverError(path + " is not shown after " + std::to_string(int(seconds)) + " s");
    });
    UiDriver::add_command("wait_balance", [](UiDriver& driver, const std::string& rest) {
        std::istringstream in(rest);
        long long coins = 0, diamonds = 0;
        if (!(in >> coins >> diamonds)) throw DriverError("wait_balance needs the coins and the diamonds");
        const float seconds = Seconds(in, "wait_balance", 10);
        auto balance = [] {
            const GameClient::PlayerInfo* player = GameClient::Client::Player();
            return player ? std::to_string(player->Coin) + " " + std::to_string(player->Diamond) : std::string("none");
        };
        // Built from the parsed numbers, so "007" in the script still matches a balance of 7.
        // Without a player the balance reads "none", which equals no wanted text.
        const std::string want = std::to_string(coins) + " " + std::to_string(diamonds);
        if (!RealFrames(driver, seconds, [&] { return balance() == want; }))
            throw DriverError("the balances are " + balance() + ", not " + want + " after " +
                              std::to_string(int(seconds)) + " s");
    });
    UiDriver::add_command("spree_offers", [](UiDriver&, const std::string& rest) {
        std::istringstream in(rest);
        std::string word;
        in >> word;
        if (word != "on" && word != "off") throw DriverError("spree_offers takes on or off");
        GameClient::ModSpree* spree = GameClient::Client::Spree();
        if (!spree) throw DriverError("no bundle service");
        spree->ShowSpree = word == "on";
    });
}

}  // namespace UI
