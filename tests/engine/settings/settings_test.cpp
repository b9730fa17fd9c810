/*
 * Checks a store of string settings kept in a JSON file: loading on first use, writing on save,
 * and recovery from unreadable files, killed saves and failed saves. Many tests write through one
 * SettingsStore and read through a second on the same path, because the first would answer from
 * memory and prove nothing about the file. Two tests drive the game-wide store instead, which
 * keeps its file under the persistent data path.
 */
#include "engine/settings/settings.h"

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

namespace files = engine::files;
using engine::SettingsStore;

class Settings : public ::testing::Test {
protected:
    // Hook and data path are global to the process, so a value left behind would reach the next
    // test.
    void TearDown() override {
        files::testing::set_before_rename_hook({});
        files::set_persistent_data_path({});
    }
    test::TempDir dir;
    // Must stay below dir: members are initialised in declaration order, and this path is built
    // from it.
    files::Path file = dir / "settings.json";
};

TEST_F(Settings, SavedValuesReachTheNextStore) {
    {
        SettingsStore store(file);
        store.set_string("lang", "zh");
        // The key needs JSON escapes for quote and backslash, the value for its line break; the
        // last three bytes are one UTF-8 character.
        store.set_string("quote\"and\\slash", "line\nbreak \xE4\xB8\xAD");
        store.set_string("empty", "");
        EXPECT_TRUE(store.save());
    }
    SettingsStore again(file);
    EXPECT_EQ(again.get("lang"), "zh");
    EXPECT_EQ(again.get("quote\"and\\slash"), "line\nbreak \xE4\xB8\xAD");
    EXPECT_TRUE(again.has_key("empty"));
    // A stored empty string counts as a value; the fallback is for absent keys only.
    EXPECT_EQ(again.get_string("empty", "fallback"), "");
    EXPECT_EQ(again.get_string("missing", "fallback"), "fallback");
}

TEST_F(Settings, UnsavedChangesStayInMemory) {
    SettingsStore store(file);
    store.set_string("Coin", "10");
    EXPECT_EQ(store.get("Coin"), "10");
    EXPECT_FALSE(files::file_exists(file));
    EXPECT_FALSE(SettingsStore(file).has_key("Coin"));
}

TEST_F(Settings, LoadsOnFirstUseNotOnConstruction) {
    SettingsStore store(file);
    // Written after the store was built: a constructor that read the file would have found none
    // and missed this value.
    files::write_atomic(file, R"({"IsAudioOn":"1"})");
    EXPECT_EQ(store.get("IsAudioOn"), "1");
}

TEST_F(Settings, DeletionsArePersistedBySave) {
    SettingsStore store(file);
    store.set_string("a", "1");
    store.set_string("b", "2");
    store.save();
    store.delete_key("a");
    // Deleting an absent key has to leave the other keys alone.
    store.delete_key("never there");
    EXPECT_FALSE(store.has_key("a"));
    store.save();
    EXPECT_FALSE(SettingsStore(file).has_key("a"));
    EXPECT_TRUE(SettingsStore(file).has_key("b"));

    store.delete_all();
    EXPECT_FALSE(store.has_key("b"));
    store.save();
    EXPECT_FALSE(SettingsStore(file).has_key("b"));
}

TEST_F(Settings, UnreadableFileStartsEmptyAndIsReplacedOnSave) {
    // A cut-off object, valid JSON of the wrong type, and an empty file.
    const char* bad[] = {"{\"half\": \"writ", "[\"not\", \"an object\"]", ""};
    for (const char* text : bad) {
        files::write_atomic(file, text);
        engine::LogCapture cap;
        SettingsStore store(file);
        // This first access triggers the load, so it has to come before the log is checked.
        EXPECT_FALSE(store.has_key("half")) << text;
        EXPECT_TRUE(cap.contains("[Settings] unreadable settings file")) << text;
        store.set_string("fresh", "1");
        EXPECT_TRUE(store.save());
        EXPECT_EQ(SettingsStore(file).get("fresh"), "1");
    }
}

TEST_F(Settings, AnUnreadableFileIsMovedAsideNotOverwritten) {
    const char* bad[] = {"{\"Coin\": \"writ", "[\"not\", \"an object\"]"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Clears what the previous round left, so that the count of two files below belongs to
        // this round.
        for (const files::Path& f : files::list_files(dir.path())) files::remove(f);
        files::write_atomic(file, text);
        engine::LogCapture cap;
        SettingsStore store(file);
        store.set_string("fresh", "1");
        ASSERT_TRUE(store.save());
        EXPECT_TRUE(cap.contains("[Settings] Unreadable settings moved to"));
        const auto left = files::list_files(dir.path());
        ASSERT_EQ(left.size(), 2u);
        // The listing order is not relied on: whichever entry is not settings.json is the moved
        // file.
        const files::Path aside = left[0] == file ? left[1] : left[0];
        EXPECT_TRUE(aside.filename().string().starts_with("settings.json.unreadable-")) << aside;
        EXPECT_EQ(files::read(aside), text);
    }
}

TEST_F(Settings, ApplicationPauseFocusLossAndQuitSaveTheGameStore) {
    struct Case {
        const char* what;
        void (*send)(engine::World&);
        bool saves;
    };
    // Each event that leaves the game is paired with its opposite, which must not write.
    const Case cases[] = {
        {"pause", [](engine::World& w) { w.send_application_pause(true); }, true},
        {"resume", [](engine::World& w) { w.send_application_pause(false); }, false},
        {"focus lost", [](engine::World& w) { w.send_application_focus(false); }, true},
        {"focus gained", [](engine::World& w) { w.send_application_focus(true); }, false},
        {"quit", [](engine::World& w) { w.send_application_quit(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, or the Coin saved by "pause" would make "resume" look as
        // if it had saved.
        test::TempDir data;
        files::set_persistent_data_path(data.path());
        engine::World world;
        engine::settings::set_string("Coin", "1050");
        c.send(world);
        // A separate store reads the file, so Coin is present only if the event wrote it.
        EXPECT_EQ(SettingsStore(data / "settings.json").get("Coin").has_value(), c.saves);
    }
}

TEST_F(Settings, CrashDuringSaveLeavesThePreviousSettingsReadable) {
    {
        SettingsStore store(file);
        store.set_string("Diamond", "old");
        store.save();
    }
    // The block runs in a child process that the hook kills in the middle of save(). Hook and
    // unsaved values die with the child, and the parent then reads the file it left.
    EXPECT_EXIT(
        {
            files::testing::set_before_rename_hook([](const files::Path&) { std::raise(SIGKILL); });
            SettingsStore store(file);
            store.set_string("Diamond", "new");
            store.set_string("Coin", "5");
            store.save();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    SettingsStore after(file);
    EXPECT_EQ(after.get("Diamond"), "old");
    EXPECT_FALSE(after.has_key("Coin"));
}

TEST_F(Settings, SaveFailureIsReportedNotThrown) {
    files::make_folder(file / "blocker");  // the settings path is a folder: cannot be replaced
    SettingsStore store(file);
    store.set_string("a", "1");
    // Capturing starts after set_string, so the message must come from save().
    engine::LogCapture cap;
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(cap.contains("[Settings] cannot save"));
}

TEST_F(Settings, GameStoreFollowsThePersistentFolder) {
    test::TempDir other;
    files::set_persistent_data_path(dir.path());
    engine::settings::set_string("DeviceID", "abc");
    EXPECT_TRUE(engine::settings::save());
    EXPECT_TRUE(files::file_exists(dir / "settings.json"));

    // The same functions now answer for another folder. The value was saved before the switch, so
    // it can be found again on the way back.
    files::set_persistent_data_path(other.path());
    EXPECT_FALSE(engine::settings::has_key("DeviceID"));
    files::set_persistent_data_path(dir.path());
    EXPECT_EQ(engine::settings::get_string("DeviceID"), "abc");
}

}  // namespace
