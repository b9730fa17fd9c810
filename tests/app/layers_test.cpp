// The layers include downwards only: a file of one layer names headers of its
// own layer and of the layers below it, never of a layer above. The client is
// the one exception the module table makes: it includes the headers of the
// service modules (and of the boot object), which are client modules.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;

// Bottom to top.
constexpr std::array<std::string_view, 9> kLayers{"engine",   "foundation", "client", "battle", "level",
                                                  "services", "ui",         "menus",  "app"};

// Upward includes the design allows: the client's module table.
constexpr std::array<std::string_view, 10> kClientToServices{
    "services/ads/mod_ads.h",
    "services/config/mod_analytics.h",
    "services/config/mod_config.h",
    "services/config/mod_leaderboard.h",
    "services/config/mod_notification.h",
    "services/pay/mod_iap.h",
    "services/host/mod_native.h",
    "services/spree/mod_cash.h",
    "services/spree/mod_spree.h",
    "services/boot/zud_update.h",
};

int LayerOf(std::string_view top) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), top);
    return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

bool Allowed(std::string_view fromLayer, const std::string& header) {
    if (fromLayer != "client") return false;
    return std::find(kClientToServices.begin(), kClientToServices.end(), header) != kClientToServices.end();
}

// The quoted header of an `#include "layer/..."` line, empty for any other line.
// (A hand scan: std::regex trips GCC's maybe-uninitialized warning under the sanitizers.)
std::string QuotedInclude(std::string_view line) {
    auto skip_space = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip_space();
    if (!line.starts_with('#')) return {};
    line.remove_prefix(1);
    skip_space();
    if (!line.starts_with("include")) return {};
    line.remove_prefix(7);
    skip_space();
    if (!line.starts_with('"')) return {};
    line.remove_prefix(1);
    const size_t end = line.find('"');
    if (end == std::string_view::npos) return {};
    const std::string_view header = line.substr(0, end);
    const size_t slash = header.find('/');
    if (slash == 0 || slash == std::string_view::npos) return {};
    for (char c : header.substr(0, slash))
        if (!((c >= 'a' && c <= 'z') || c == '_')) return {};
    return std::string(header);
}

// "file:line: header" for every include of a higher layer under `root`.
std::vector<std::string> UpwardIncludes(const fs::path& root) {
    std::vector<std::string> found;
    for (std::string_view layer : kLayers) {
        const fs::path folder = root / layer;
        if (!fs::is_directory(folder)) continue;
        const int from = LayerOf(layer);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string header = QuotedInclude(line);
                if (header.empty()) continue;
                const int to = LayerOf(header.substr(0, header.find('/')));
                if (to > from && !Allowed(layer, header))
                    found.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(number) +
                                    ": " + header);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(Layers, NoSourceIncludesALayerAboveIt) {
    const std::vector<std::string> upward = UpwardIncludes(test::source_dir());
    EXPECT_TRUE(upward.empty()) << ::testing::PrintToString(upward);
}

TEST(Layers, CheckFindsUpwardIncludes) {
    struct Case {
        const char* file;
        const char* text;
        bool upward;
    };
    const Case cases[] = {
        {"client/game/a.cpp", "#include \"level/game/game_manager.h\"\n", true},
        {"client/core/b.cpp", "  #  include \"ui/stack/main_ui_controller.h\"\n", true},
        {"ui/stack/c.cpp", "#include \"menus/loading/loading_bar.h\"\n", true},
        {"engine/scene/d.h", "#include \"foundation/json/json.h\"\n", true},
        {"client/data/e.cpp", "#include \"services/pay/iap_store.h\"\n", true},
        {"client/core/f.cpp", "#include \"services/config/mod_config.h\"\n", false},
        {"level/game/g.cpp", "#include \"services/config/mod_config.h\"\n", true},
        {"services/ads/k.cpp", "#include \"level/game/game_manager.h\"\n", false},
        {"menus/main/h.cpp", "#include \"ui/stack/main_ui_controller.h\"\n#include \"level/modes/x.h\"\n", false},
        {"app/i.cpp", "#include \"menus/main/main_board.h\"\n", false},
        {"ui/stack/j.cpp", "// #include \"menus/loading/loading_bar.h\"\n#include <menus/x.h>\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempDir root;
        test::write_file(root / c.file, c.text);
        EXPECT_EQ(UpwardIncludes(root.path()).size(), c.upward ? 1u : 0u);
    }
}

}  // namespace
