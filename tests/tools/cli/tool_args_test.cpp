// Every build-time tool answers --help with its usage and refuses options it
// does not take, without doing anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/run_process.h"
#include "tests/support/test_paths.h"

namespace {

const char* const kTools[] = {"atlasgen", "bundlepack", "desfile", "soundgen", "testbackend"};

// Enters the scratch folder first, so that a file written under a relative name lands where the
// tests look for it. If cd fails, the && keeps the tool from running elsewhere.
std::string run_in(const test::TempDir& dir, const std::string& tool, const std::string& args, int& status) {
    const auto r = test::run_process("cd '" + dir.path().string() + "' && '" +
                                     (test::build_dir() / "bin" / tool).string() + "' " + args);
    status = r.status;
    return r.output;
}

TEST(ToolArgs, HelpPrintsTheUsageAndWritesNothing) {
    for (const char* tool : kTools) {
        // The last form puts an output name before the option: help must still win, and out.bundle
        // must not appear in the folder.
        for (const char* args : {"--help", "-h", "out.bundle --help"}) {
            test::TempDir dir;
            int status = -1;
            const std::string out = run_in(dir, tool, args, status);
            EXPECT_EQ(status, 0) << tool << " " << args << "\n" << out;
            // rfind from position 0 can match only at the start, so nothing may be printed before
            // the usage line.
            EXPECT_EQ(out.rfind(std::string("usage: ") + tool + " ", 0), 0u) << tool << " " << args << "\n" << out;
            EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << tool << " " << args;
        }
    }
}

TEST(ToolArgs, UnknownOptionsAreRefused) {
    for (const char* tool : kTools) {
        test::TempDir dir;
        int status = -1;
        const std::string out = run_in(dir, tool, "out --bogus", status);
        // Code 2 sets a refused command line apart from code 1, which soundgen gives for a bad
        // list.
        EXPECT_EQ(status, 2) << tool << "\n" << out;
        EXPECT_NE(out.find(std::string(tool) + ": unknown option '--bogus'"), std::string::npos) << tool << "\n" << out;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << tool;
    }
}

}  // namespace
