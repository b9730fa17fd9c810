/*
 * Locates the source and build folders, reads and writes whole files, and makes scratch folders.
 * The environment is asked at each call and wins over the built-in path. A file that cannot be
 * opened or written is reported as a non-fatal gtest failure, so the test runs on.
 */
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace test {

std::filesystem::path source_dir() {
    if (const char* env = std::getenv("GAME_SOURCE_DIR")) return env;
    return GAME_SOURCE_DIR;
}

std::filesystem::path build_dir() {
    if (const char* env = std::getenv("GAME_BUILD_DIR")) return env;
    return GAME_BUILD_DIR;
}

std::filesystem::path generated_dir() { return build_dir() / "generated"; }

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    // The process id keeps parallel test processes apart, the counter keeps folders within one
    // process apart, and the random number guards against leftovers of an earlier process with the
    // same id.
    auto name = "game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error_code a failed removal is ignored; an exception leaving a destructor would end
    // the test program.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace test
