// The game killed with SIGKILL at random moments while it plays and saves:
// the save is readable after every kill, nothing is moved aside as unreadable,
// and the next start has exactly the balance of the last completed save.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "tests/e2e/whole_game/whole_game_support.h"
#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kKills = 20;

// The coins of the save as written, the start's balance.
long SavedCoins(const test::TempDir& data) {
    return whole_game::ReadSave(data.path())["Player"]["Coin"].get<long>();
}

// A run that first checks the start's balance, then saves again and again
// (each grant is one save write) and goes on into chapter 1's first level.
void WriteScript(const fs::path& file, long coins) {
    std::ofstream out(file);
    out << "wait 2\nexpect_menu Main\nexpect_balance " << coins << " 0\n";
    for (int i = 0; i < 120; ++i) out << "give 10 0\n";
    out << "click UI/MenuRoot/MainBoard/Panels/Adventure/Start\nwait 20\n";
}

// Files the game set aside as unreadable ("<name>.unreadable-<stamp>").
std::vector<std::string> SetAside(const test::TempDir& data) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path()))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// Waits until the output holds `text` or the process ends (a long limit: the
// machine may be loaded).
bool WaitFor(test::GameProcess& game, const std::string& text) {
    for (auto end = std::chrono::steady_clock::now() + 120s; std::chrono::steady_clock::now() < end;) {
        if (game.output().find(text) != std::string::npos) return true;
        if (!game.running()) return false;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

TEST(WholeGame, KillsAtRandomMomentsNeverLeaveAnUnreadableSave) {
    test::TempDir data;
    const std::string folder = " --headless --data-dir '" + data.path().string() + "'";
    std::ofstream(data / "first.script") << "wait 2\nexpect_menu Main\n";
    const auto first = test::run_game(folder + " --script '" + (data / "first.script").string() + "' --frames 1");
    ASSERT_EQ(first.status, 0) << first.output;
    long coins = SavedCoins(data);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int grown = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        const fs::path script = data / "kill.script";
        WriteScript(script, coins);
        test::GameProcess game(folder + " --script '" + script.string() + "'", data / "kill.log");
        ASSERT_TRUE(game.started());
        // One kill in four lands at a random moment of the start-up; the others
        // while the menu saves and the level loads and plays, timed from the
        // menu's appearance so that a slow start does not shift them.
        const bool during_start = random() % 4 == 0;
        if (!during_start) {
            ASSERT_TRUE(WaitFor(game, "[UI] Main menu shown")) << game.output();
        }
        const int delay_ms = std::uniform_int_distribution<int>(0, during_start ? 1500 : 2500)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        game.signal(SIGKILL);
        const int status = game.wait();
        const std::string output = game.output();
        // A run that ended by itself passed its script.
        if (game.end_signal() == 0) {
            EXPECT_EQ(status, 0) << output;
        }
        // The start saw the balance the last save holds.
        EXPECT_EQ(output.find("script line"), std::string::npos) << output;

        long now = 0;
        try {
            now = SavedCoins(data);
        } catch (const std::exception& e) {
            FAIL() << "unreadable save after the kill " << delay_ms << " ms in: " << e.what();
        }
        EXPECT_GE(now, coins);
        grown += now > coins;
        coins = now;
        EXPECT_TRUE(SetAside(data).empty()) << SetAside(data).front();
    }
    std::printf("%d of %d kills came after new saves\n", grown, kKills);
    // Most kills land after some writes: the test saw saves being cut short.
    EXPECT_GE(grown, kKills / 4);

    std::ofstream(data / "last.script") << "wait 2\nexpect_balance " << coins << " 0\nexpect_saved_balance " << coins
                                        << " 0\n";
    const auto last = test::run_game(folder + " --script '" + (data / "last.script").string() + "' --frames 1");
    EXPECT_EQ(last.status, 0) << last.output;
    EXPECT_TRUE(SetAside(data).empty());
}

}  // namespace
