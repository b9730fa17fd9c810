// Packs files into an asset bundle, e.g. a downloaded override:
//   bundlepack OUT.bundle [--asset NAME TYPE FILE]... [--scene PATH FILE]...
#include "engine/bundle/asset_bundle.h"
#include "tools/common/tool_args.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Returns false when the file cannot be opened; an empty file succeeds with empty bytes. Binary
// mode keeps the content unchanged on platforms that translate line ends.
bool read_file(const char* path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: bundlepack OUT [--asset NAME TYPE FILE]... [--scene PATH FILE]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto status = tools::check_args(
            argc, argv, "bundlepack", "OUT [--asset NAME TYPE FILE]... [--scene PATH FILE]...", {"--asset", "--scene"}))
        return *status;
    // check_args lets the known options through, so "bundlepack --asset ..." without an output
    // name is caught here.
    if (argc < 2 || argv[1][0] == '-') return usage();
    engine::BundleWriter writer;
    // The header has no increment: each branch advances past its flag and operands, 4 arguments
    // for an asset and 3 for a scene.
    for (int i = 2; i < argc;) {
        std::string flag = argv[i];
        std::string bytes;
        // The bound ensures that all three operands exist; a cut-off group ends in usage() before
        // the output is opened.
        if (flag == "--asset" && i + 3 < argc) {
            if (!read_file(argv[i + 3], bytes))
                return std::fprintf(stderr, "bundlepack: cannot read %s\n", argv[i + 3]), 1;
            writer.add_asset(argv[i + 1], argv[i + 2], std::move(bytes));
            i += 4;
        } else if (flag == "--scene" && i + 2 < argc) {
            if (!read_file(argv[i + 2], bytes))
                return std::fprintf(stderr, "bundlepack: cannot read %s\n", argv[i + 2]), 1;
            writer.add_scene(argv[i + 1], std::move(bytes));
            i += 3;
        } else {
            return usage();
        }
    }
    try {
        std::string archive = writer.finish();
        // Opening truncates the target, so it comes after finish(): a BundleError thrown there
        // leaves an existing bundle as it was.
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
        if (!out) return std::fprintf(stderr, "bundlepack: cannot write %s\n", argv[1]), 1;
    } catch (const engine::BundleError& e) {
        std::fprintf(stderr, "bundlepack: %s\n", e.what());
        return 1;
    }
    return 0;
}
