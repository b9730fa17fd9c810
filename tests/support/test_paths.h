#pragma once
// Paths and scratch folders for tests.
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// The repository root (assets/, tests/ and ../shared live relative to it).
std::filesystem::path source_dir();
// The build folder (tools and the game executable are under bin/).
std::filesystem::path build_dir();
// What the build made from the assets: <build>/generated (sounds, atlases, wrapped files).
std::filesystem::path generated_dir();
// Reads a whole file; fails the current test when it cannot.
std::string read_file(const std::filesystem::path& path);
// Writes a whole file, creating missing parent folders; fails the current test when it cannot.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// A fresh empty folder under the system temp folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test
