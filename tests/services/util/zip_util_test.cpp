/*
 * Checks packing files and folders into a zip archive and unpacking them again. Archives are read
 * and written here with libzip directly, so entry names can be inspected as stored and archives
 * can hold names that PackZip would not produce. Both operations return an empty optional on
 * success and a message on failure, but a damaged archive raises ZipError instead. The later tests
 * check that entries leading out of the target folder are refused before anything is written.
 */
#include "services/util/zip_util.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <sys/stat.h>

#include <set>

#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Entry names of an archive, in archive order; fails the test when it does not open.
std::vector<std::string> entry_names(const fs::path& archive) {
    int code = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    EXPECT_NE(za, nullptr) << "cannot open " << archive;
    std::vector<std::string> names;
    // The EXPECT above does not leave the function, so the null handle must be caught here before
    // it is used.
    if (!za) return names;
    // Each name is copied into a string because libzip owns the returned pointer and frees it with
    // the archive.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        names.emplace_back(zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
    // Closes without writing, which suits an archive that was opened only to be read.
    zip_discard(za);
    return names;
}

// For a symbolic link, bytes holds the path the link points to.
struct Entry {
    std::string name;
    std::string bytes;
    bool symlink = false;
};

// Writes an archive with exactly these entries (names as given, hostile ones too).
void write_archive(const fs::path& file, const std::vector<Entry>& entries) {
    int code = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // In a helper this assert ends the helper alone; the calling test runs on, though it is
    // already marked as failed.
    ASSERT_NE(za, nullptr);
    for (const Entry& e : entries) {
        // With the last argument 0, libzip neither copies nor frees the bytes. They are read when
        // zip_close runs, so entries must stay alive until then.
        zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << e.name;
        if (e.symlink) {
            // The upper 16 bits of the attributes hold the Unix file mode. S_IFLNK with 0777 is
            // 0xA1FF, so the stored value is 0xA1FF0000 and the entry counts as a link.
            zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // This is where the archive is really written, so a failure of the earlier steps may show up
    // only here.
    ASSERT_EQ(zip_close(za), 0);
}

// Every path under the folder, relative to it.
std::set<std::string> tree(const fs::path& folder) {
    // A sorted set makes two snapshots comparable whatever order the file system lists them in. It
    // holds paths, not contents.
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) out.insert(fs::relative(e.path(), folder).string());
    return out;
}

TEST(ZipUtilPack, FolderEntriesAreRelativeToItsParent) {
    test::TempDir tmp;
    test::write_file(tmp / "res" / "a.txt", "alpha");
    // The folder stays empty on purpose: no file path would bring it back, so it needs an entry of
    // its own, marked by the trailing slash.
    fs::create_directories(tmp / "res" / "sub");
    const fs::path archive = tmp / "out.zip";
    EXPECT_EQ(ZipUtil::PackZip({(tmp / "res").string()}, archive.string(), 6, ""), std::nullopt);
    EXPECT_EQ(entry_names(archive), (std::vector<std::string>{"res/a.txt", "res/sub/"}));
}

TEST(ZipUtilPack, SingleFileIsNamedByItsFileName) {
    test::TempDir tmp;
    // The length is given because the data starts with a zero byte; without it the string would
    // end up empty.
    test::write_file(tmp / "data" / "x.bin", std::string("\0\1\2", 3));
    const fs::path archive = tmp / "out.zip";
    EXPECT_EQ(ZipUtil::PackZip({(tmp / "data" / "x.bin").string()}, archive.string(), 0, ""), std::nullopt);
    EXPECT_EQ(entry_names(archive), (std::vector<std::string>{"x.bin"}));
}

TEST(ZipUtilPack, EmptyListWritesAnEmptyArchive) {
    test::TempDir tmp;
    const fs::path archive = tmp / "empty.zip";
    // By default libzip removes an archive without entries when closing it, so packing an empty
    // list needs its own handling to leave a file.
    EXPECT_EQ(ZipUtil::PackZip({}, archive.string(), 6, ""), std::nullopt);
    ASSERT_TRUE(fs::is_regular_file(archive));
    EXPECT_TRUE(entry_names(archive).empty());
}

TEST(ZipUtilPack, OnlyTheLeadingPrefixIsCut) {
    // The folder's parent path recurs deeper inside the folder.
    test::TempDir tmp;
    const std::string parent = tmp.path().string() + "/";
    // With /tmp/q as scratch folder the file is /tmp/q/res/tmp/q/f.txt and the entry has to be
    // res/tmp/q/f.txt. Cutting each occurrence of "/tmp/q/" would give "resf.txt". relative_path()
    // drops the leading slash, since appending an absolute path would replace the left side.
    const fs::path nested = tmp / "res" / tmp.path().relative_path() / "f.txt";
    test::write_file(nested, "deep");
    const fs::path archive = tmp / "out.zip";
    EXPECT_EQ(ZipUtil::PackZip({(tmp / "res").string()}, archive.string(), 6, ""), std::nullopt);
    EXPECT_EQ(entry_names(archive),
              (std::vector<std::string>{"res/" + tmp.path().relative_path().generic_string() + "/f.txt"}));
}

TEST(ZipUtilPack, MissingInputFailsBeforeAnythingIsWritten) {
    test::TempDir tmp;
    test::write_file(tmp / "a.txt", "a");
    const fs::path archive = tmp / "out.zip";
    // The valid file comes first, so the missing archive at the end proves that the inputs are
    // checked before the output is created.
    const ZipUtil::Error error = ZipUtil::PackZip({(tmp / "a.txt").string(), (tmp / "nope").string()}, archive.string(),
                                                  6, "");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("File not found!"), std::string::npos);
    EXPECT_NE(error->find("nope"), std::string::npos);
    EXPECT_FALSE(fs::exists(archive));
}

TEST(ZipUtilRoundTrip, UnpackCreatesFoldersAndReportsEachFile) {
    test::TempDir tmp;
    // One file in a folder the archive has no entry for, one of 5000 bytes that needs three reads
    // of 2048, and one empty folder.
    write_archive(tmp / "in.zip", {{"dir/f.txt", "hello"}, {"top.txt", std::string(5000, 'z')}, {"empty/", ""}});
    std::vector<std::string> reported;
    int finished = 0;
    const fs::path out = tmp / "out";
    EXPECT_EQ(ZipUtil::UnpackZip((tmp / "in.zip").string(), out.string(), "",
                                 [&](const std::string& f) { reported.push_back(f); }, [&] { ++finished; }),
              std::nullopt);
    EXPECT_EQ(test::read_file(out / "dir" / "f.txt"), "hello");
    EXPECT_EQ(test::read_file(out / "top.txt"), std::string(5000, 'z')) << "more than one 2 KiB block";
    EXPECT_TRUE(fs::is_directory(out / "empty"));
    // The callback gets the bare file name without its folder, and the folder entry is not
    // reported.
    EXPECT_EQ(reported, (std::vector<std::string>{"f.txt", "top.txt"}));
    EXPECT_EQ(finished, 1);
}

TEST(ZipUtilRoundTrip, PasswordProtectsThePackedEntries) {
    test::TempDir tmp;
    test::write_file(tmp / "res" / "secret.txt", "s3cret");
    const fs::path archive = tmp / "locked.zip";
    ASSERT_EQ(ZipUtil::PackZip({(tmp / "res").string()}, archive.string(), 9, "pw"), std::nullopt);

    // Empty callbacks are allowed; the results are checked on disk instead.
    EXPECT_EQ(ZipUtil::UnpackZip(archive.string(), (tmp / "ok").string(), "pw", {}, {}), std::nullopt);
    EXPECT_EQ(test::read_file(tmp / "ok" / "res" / "secret.txt"), "s3cret");

    int finished = 0;
    // Without the password the call returns an error, and the finish callback must not run after a
    // failure.
    EXPECT_TRUE(ZipUtil::UnpackZip(archive.string(), (tmp / "no").string(), "", {}, [&] { ++finished; }));
    EXPECT_EQ(finished, 0);
}

TEST(ZipUtilRoundTrip, ExistingFileIsReplaced) {
    test::TempDir tmp;
    write_archive(tmp / "in.zip", {{"f.txt", "new"}});
    // Longer than the new text, so a file opened without truncation would show as "new and
    // longer".
    test::write_file(tmp / "out" / "f.txt", "old and longer");
    EXPECT_EQ(ZipUtil::UnpackZip((tmp / "in.zip").string(), (tmp / "out").string(), "", {}, {}), std::nullopt);
    EXPECT_EQ(test::read_file(tmp / "out" / "f.txt"), "new");
}

TEST(ZipUtilUnpack, MissingArchiveIsAnError) {
    test::TempDir tmp;
    const ZipUtil::Error error = ZipUtil::UnpackZip((tmp / "none.zip").string(), (tmp / "out").string(), "", {}, {});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("Zip file not found!"), std::string::npos);
    // The archive is checked before the target folder is created.
    EXPECT_FALSE(fs::exists(tmp / "out"));
}

TEST(ZipUtilUnpack, DamagedArchiveThrows) {
    test::TempDir tmp;
    test::write_file(tmp / "bad.zip", "not a zip archive at all");
    // A file that exists but is no archive raises an exception, unlike a missing one, so callers
    // have to handle both ways of failing.
    EXPECT_THROW(ZipUtil::UnpackZip((tmp / "bad.zip").string(), (tmp / "out").string(), "", {}, {}), ZipError);
}

struct SlipCase {
    const char* label;
    Entry hostile;
};

class ZipSlip : public ::testing::TestWithParam<SlipCase> {};

TEST_P(ZipSlip, HostileEntryIsRefusedAndNothingIsWritten) {
    test::TempDir tmp;
    // Two levels below the scratch folder, so "../evil" would land in box, where the snapshot can
    // still see it.
    const fs::path out = tmp / "box" / "out";
    fs::create_directories(out);
    const SlipCase& c = GetParam();
    // A harmless entry first: it must not be written either.
    write_archive(tmp / "in.zip", {{"first.txt", "ok"}, c.hostile});
    // Taken after the archive and the folder exist, so any later difference comes from unpacking.
    const auto before = tree(tmp.path());

    const ZipUtil::Error error = ZipUtil::UnpackZip((tmp / "in.zip").string(), out.string(), "", {}, {});
    ASSERT_TRUE(error) << c.label;
    EXPECT_NE(error->find(c.hostile.name), std::string::npos) << *error;
    // Even first.txt must be absent, so all entries have to be checked before the first one is
    // written.
    EXPECT_EQ(tree(tmp.path()), before) << c.label;
}

// "a/../../x" starts inside the folder: the first ".." cancels "a" and the second one leaves. The
// backslash is an ordinary character in Linux file names, so it needs a check of its own.
INSTANTIATE_TEST_SUITE_P(Entries, ZipSlip,
                         ::testing::Values(SlipCase{"parent", {"../evil", "x"}}, SlipCase{"absolute", {"/abs", "x"}},
                                           SlipCase{"climbs out", {"a/../../x", "x"}},
                                           SlipCase{"backslash", {"..\\win", "x"}},
                                           SlipCase{"symbolic link", {"link", "/etc/passwd", true}}));

TEST(ZipSlipFolder, LinkInsideTheFolderDoesNotLeadOut) {
    test::TempDir tmp;
    const fs::path out = tmp / "out";
    fs::create_directories(out);
    fs::create_directories(tmp / "elsewhere");
    // The entry name below has no ".." and looks harmless. The way out is a link already on disk,
    // so checking names is not enough; the real location has to be checked as well.
    fs::create_directory_symlink(tmp / "elsewhere", out / "link");
    write_archive(tmp / "in.zip", {{"link/new/f.txt", "x"}});
    const ZipUtil::Error error = ZipUtil::UnpackZip((tmp / "in.zip").string(), out.string(), "", {}, {});
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("link/new/f.txt"), std::string::npos);
    // Neither the file nor the folder "new" may appear behind the link.
    EXPECT_TRUE(fs::is_empty(tmp / "elsewhere"));
}

}  // namespace
