/*
 * Covers the file layer: where the data and assets folders come from, atomic writes and what is
 * left after a failed or killed one, capped reads, moving a file aside and the lock on the data
 * folder. The fixture gives each test its own temporary folder. Where a process has to die or
 * exit, a gtest death test runs that part in a child process while the parent checks the outcome
 * and the disk.
 */
#include "engine/files/files.h"

#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace files = engine::files;

// Restores the process-wide folders and hook after each test.
class Files : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty path drops the override, so the tests of the default folders hold whatever
        // order the tests run in.
        files::set_persistent_data_path({});
        files::set_streaming_assets_path({});
        files::testing::set_before_rename_hook({});
    }
    test::TempDir dir;
};

TEST_F(Files, DefaultPersistentFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards old
    // only tells whether the variable was set at all, which decides between restoring and
    // unsetting it.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(files::persistent_data_path(), dir.path() / "game");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative value is not used as the base folder, but the default that replaces it still ends
    // in game.
    EXPECT_EQ(files::persistent_data_path().filename(), "game");
    EXPECT_NE(files::persistent_data_path().parent_path(), "relative/ignored");
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST_F(Files, DefaultStreamingAssetsIsTheRepositoryAssetsFolder) {
    if (std::getenv("GAME_ASSETS_DIR")) GTEST_SKIP() << "GAME_ASSETS_DIR overrides the default";
    EXPECT_EQ(files::streaming_assets_path(), test::source_dir() / "assets");
}

TEST_F(Files, CommandLineReplacesBothFolders) {
    // Both spellings are covered, the value as the next argument and the value after an equals
    // sign. Options that do not concern the folders pass without an error.
    const char* argv[] = {"game", "--headless", "--data-dir", "/tmp/d1", "--assets-dir=/tmp/a1", "--other"};
    files::configure_from_args(6, argv);
    EXPECT_EQ(files::persistent_data_path(), "/tmp/d1");
    EXPECT_EQ(files::streaming_assets_path(), "/tmp/a1");

    const char* missing[] = {"game", "--data-dir"};
    EXPECT_THROW(files::configure_from_args(2, missing), std::invalid_argument);
}

TEST_F(Files, WriteCreatesFoldersAndReplacesContent) {
    const auto file = dir / "a/b/save.txt";
    files::write_atomic(file, "first");
    EXPECT_EQ(files::read(file), "first");
    // The explicit length of 6 keeps the zero byte inside the string; built from the literal alone
    // it would end after "sec".
    files::write_atomic(file, std::string("sec\0nd", 6));
    EXPECT_EQ(files::read(file), std::string("sec\0nd", 6));
    files::write_atomic(file, "");
    EXPECT_EQ(files::read(file), "");
    // The new content is first written beside the target under this name, and the rename must
    // leave none of it behind.
    EXPECT_FALSE(files::file_exists(dir / "a/b/save.txt.partial"));
}

TEST_F(Files, MissingFileReadFailsNamingThePath) {
    EXPECT_EQ(files::try_read(dir / "none"), std::nullopt);
    try {
        files::read(dir / "none");
        FAIL() << "no error";
    } catch (const engine::FileError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "none").string()), std::string::npos) << e.what();
    }
    EXPECT_THROW(files::read(dir.path()), engine::FileError);  // a folder is not a file
}

TEST_F(Files, ExistsRemoveListAndMakeFolder) {
    files::make_folder(dir / "event/sub");
    EXPECT_TRUE(files::folder_exists(dir / "event/sub"));
    EXPECT_FALSE(files::file_exists(dir / "event/sub"));
    files::write_atomic(dir / "event/b", "2");
    files::write_atomic(dir / "event/a", "1");
    files::write_atomic(dir / "event/c.partial", "unfinished");
    // The folder sub and the unfinished c.partial are left out, and a comes before b although it
    // was written later.
    EXPECT_EQ(files::list_files(dir / "event"), (std::vector<files::Path>{dir / "event/a", dir / "event/b"}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(files::list_files(dir / "nowhere").empty());

    EXPECT_TRUE(files::remove(dir / "event/a"));
    EXPECT_FALSE(files::remove(dir / "event/a"));
    EXPECT_FALSE(files::file_exists(dir / "event/a"));
}

TEST_F(Files, FailedWriteKeepsOldContentAndLeavesNoPartialFile) {
    // The target is a non-empty folder: the rename must fail.
    files::write_atomic(dir / "target/keep", "old");
    EXPECT_THROW(files::write_atomic(dir / "target", "new"), engine::FileError);
    EXPECT_EQ(files::read(dir / "target/keep"), "old");
    EXPECT_FALSE(files::file_exists(dir / "target.partial"));
}

TEST_F(Files, CrashBeforeRenameKeepsOldContent) {
    const auto file = dir / "GameCache";
    files::write_atomic(file, "old save");
    // The hook runs after the new bytes are on disk and before the rename, and SIGKILL leaves no
    // chance for cleanup. It is installed only in the child, so the parent's later write is not
    // killed.
    EXPECT_EXIT(
        {
            files::testing::set_before_rename_hook([](const files::Path&) { std::raise(SIGKILL); });
            files::write_atomic(file, "new save");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files::read(file), "old save");
    EXPECT_EQ(files::read(dir / "GameCache.partial"), "new save");  // complete but never renamed
    EXPECT_EQ(files::list_files(dir.path()), std::vector<files::Path>{file});

    // A partial file left by a dead process must not block the next write, which replaces it and
    // renames it away.
    files::write_atomic(file, "next save");
    EXPECT_EQ(files::read(file), "next save");
    EXPECT_FALSE(files::file_exists(dir / "GameCache.partial"));
}

TEST_F(Files, CappedReadsRefuseWhatIsLarger) {
    files::write_atomic(dir / "small", "12345");
    // Sparse: claims 3 GB without taking the disk space, as a hostile file can.
    const files::Path huge = dir / "huge";
    { std::ofstream(huge.string()); }
    // The claimed size is 3221225472 bytes against a cap of 1048576, so loading the file before
    // comparing sizes would take 3 GB of memory.
    std::filesystem::resize_file(huge, 3ull << 30);
    struct Case {
        const char* what;
        files::Path file;
        std::size_t cap;
        std::optional<std::string> data;
        bool too_large;
    };
    const Case cases[] = {
        {"under", dir / "small", 6, "12345", false},         {"exactly", dir / "small", 5, "12345", false},
        {"over", dir / "small", 4, std::nullopt, true},      {"sparse giant", huge, 1u << 20, std::nullopt, true},
        {"missing", dir / "none", 100, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check below fails if the call
        // leaves the flag unwritten. A missing file must set it to false, which tells it apart
        // from one that is too large.
        bool too_large = !c.too_large;
        EXPECT_EQ(files::try_read_capped(c.file, c.cap, &too_large), c.data) << c.what;
        EXPECT_EQ(too_large, c.too_large) << c.what;
    }
}

TEST_F(Files, MoveAsideKeepsTheBytesUnderAFreeName) {
    const files::Path file = dir / "settings.json";
    // Both rounds use the same stamp, so the second finds its name taken and gets -1 appended; the
    // first copy is not overwritten.
    for (const char* bytes : {"first", "second"}) {
        files::write_atomic(file, bytes);
        EXPECT_TRUE(files::move_aside(file, "20240501-120000"));
    }
    EXPECT_FALSE(files::file_exists(file));
    EXPECT_EQ(files::read(dir / "settings.json.unreadable-20240501-120000"), "first");
    EXPECT_EQ(files::read(dir / "settings.json.unreadable-20240501-120000-1"), "second");
    std::string error;
    EXPECT_FALSE(files::move_aside(dir / "none", "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(Files, OneProcessAtATimeHoldsAFolderLock) {
    const files::Path data = dir / "data";
    {
        // The folder does not exist yet, so taking the lock has to create it along with game.lock.
        files::FolderLock lock(data);
        EXPECT_TRUE(files::file_exists(data / "game.lock"));
        // Another holder, in this process or in another one, is refused plainly.
        try {
            // A lock owned by the process, such as a POSIX fcntl record lock, would be granted
            // again here; the refusal has to hold between two objects of one process.
            files::FolderLock second(data);
            ADD_FAILURE() << "a second lock was granted";
        } catch (const engine::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("another game process is using the data folder"), std::string::npos)
                << e.what();
        }
        // The child reports through its exit code: 7 when the lock is refused, 0 when it is
        // granted.
        EXPECT_EXIT(
            {
                try {
                    files::FolderLock other(data);
                } catch (const engine::FileError&) {
                    std::_Exit(7);
                }
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(7), "");
    }
    // Released with the object, and by a process that ends without releasing it.
    EXPECT_EXIT(
        {
            new files::FolderLock(data);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The child above never deleted its lock object, and _Exit runs no destructors, so success
    // here shows that the lock ends with the process holding it.
    EXPECT_NO_THROW(files::FolderLock again(data));
}

}  // namespace
