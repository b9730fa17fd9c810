// Wraps a JSON file the way the game reads its encrypted text files (the save
// file and the configuration resource): DES-CBC under the deployment key and IV
// of the DESKey asset (GAME_DES_KEY / GAME_DES_IV override it), Base64 on one line.
//   desfile IN.json OUT --keys ASSETS_DIR
// The input must be JSON; it is wrapped byte for byte.
#include "tools/common/tool_args.h"

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "foundation/security/des_util.h"
#include "foundation/security/key_assets.h"

int main(int argc, char** argv) {
    if (auto status = tools::check_args(argc, argv, "desfile", "IN.json OUT --keys ASSETS_DIR", {"--keys"}))
        return *status;
    if (argc != 5 || std::string(argv[3]) != "--keys") {
        std::fprintf(stderr, "usage: desfile IN.json OUT --keys ASSETS_DIR\n");
        return 2;
    }
    try {
        const std::string text = engine::files::read(argv[1]);
        if (!nlohmann::json::accept(text)) {
            std::fprintf(stderr, "desfile: %s is not JSON\n", argv[1]);
            return 1;
        }
        engine::files::set_streaming_assets_path(argv[4]);
        using KorviPlugin::Security::DESKey;
        engine::files::write_atomic(
            argv[2], KorviPlugin::Security::DESUtil::Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "desfile: %s\n", e.what());
        return 1;
    }
    return 0;
}
