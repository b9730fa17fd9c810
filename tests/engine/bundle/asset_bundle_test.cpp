/*
 * Exercises writing and reading asset bundles, with archives from BundleWriter for the normal path
 * and archives assembled directly with libzip for odd manifests and sizes. Bad input is expected
 * to surface as a BundleError from open, or as an error text on the object that open_async
 * returns. The last test runs the bundlepack program and reads its output back through the same
 * loader.
 */
#include "engine/bundle/asset_bundle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <zip.h>

#include "tests/support/test_paths.h"

namespace {

using engine::AssetBundle;
using engine::BundleError;
using engine::BundleWriter;

// Returns the finished archive as bytes in memory. Several tests depend on Board being "{}" with
// the type template.
std::string sample_bundle() {
    BundleWriter w;
    w.add_asset("UIPrefabText", "text", R"({"OK":"OK"})");
    w.add_asset("Board", "template", "{}");
    w.add_scene("Scenes/MenuScene.scene.json", R"({"objects":[]})");
    return w.finish();
}

TEST(AssetBundle, RoundTripsAssetsAndScenes) {
    AssetBundle b = AssetBundle::open(sample_bundle());
    auto text = b.load_asset("UIPrefabText", "text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, R"({"OK":"OK"})");
    // Without a type the name alone finds the asset.
    EXPECT_TRUE(b.load_asset("Board"));
    EXPECT_FALSE(b.load_asset("Board", "text")) << "a typed load of another type finds nothing";
    EXPECT_FALSE(b.load_asset("Missing"));
    EXPECT_EQ(b.scene_paths(), std::vector<std::string>{"Scenes/MenuScene.scene.json"});
    EXPECT_EQ(b.scene_text("Scenes/MenuScene.scene.json"), R"({"objects":[]})");
}

TEST(AssetBundle, UnloadKeepsTakenAssets) {
    AssetBundle b = AssetBundle::open(sample_bundle());
    // The asset has to be taken before unload, because the same lookup finds nothing afterwards;
    // what was taken keeps its bytes.
    auto taken = b.load_asset("Board");
    b.unload();
    EXPECT_FALSE(b.loaded());
    EXPECT_FALSE(b.load_asset("Board"));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->bytes, "{}");
}

TEST(AssetBundle, DamagedArchivesRaise) {
    // A zip is read from the directory at its end, so both halving the archive and dropping its
    // last 10 bytes lose the record a reader needs to find the entries.
    const std::string good = sample_bundle();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a zip", "hello world, not an archive"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"tail cut", good.substr(0, good.size() - 10)},
    };
    for (const auto& c : cases) EXPECT_THROW(AssetBundle::open(c.bytes), BundleError) << c.what;
}

// An archive written by hand, so the manifest can lie.
std::string raw_zip(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The opened archive takes over one reference to the source and gives it up in zip_close. This
    // extra reference keeps the source alive so that the finished bytes can be read from it;
    // zip_source_free below drops it.
    zip_source_keep(out);
    zip_t* zip = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    // The final 0 of zip_source_buffer means that libzip borrows the bytes and does not free them.
    // They are read as late as zip_close, so the strings in files must stay alive and unchanged
    // until then.
    for (const auto& [name, bytes] : files)
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    // The archive is written into the source here, so its size is known only after this call.
    zip_close(zip);
    zip_stat_t st;
    zip_source_stat(out, &st);
    std::string result(st.size, '\0');
    zip_source_open(out);
    zip_source_read(out, result.data(), result.size());
    zip_source_close(out);
    zip_source_free(out);
    return result;
}

// Each limit refuses the bundle one byte or entry past it, and only then.
TEST(AssetBundle, SizeAndCountLimitsAreEnforced) {
    const engine::BundleLimits small{.archive_bytes = 4000, .entry_bytes = 300, .entries = 4};
    auto bundle_of = [](const std::vector<std::string>& bodies) {
        std::vector<std::pair<std::string, std::string>> files;
        std::string manifest = R"({"assets":[)";
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // The comma goes before each element but the first, which keeps the array valid JSON.
            // For i = 1 the piece is ,{"name":"A1","type":"t","file":"f1"}.
            manifest += std::string(i ? "," : "") + R"({"name":"A)" + std::to_string(i) + R"(","type":"t","file":"f)" +
                        std::to_string(i) + R"("})";
            files.emplace_back("f" + std::to_string(i), bodies[i]);
        }
        // The manifest counts as an entry too: three bodies make 4 entries and meet the limit,
        // four bodies make 5 and pass it.
        files.emplace_back("bundle.json", manifest + "]}");
        return raw_zip(files);
    };
    // Random letters do not compress: the archive grows with its entries.
    std::string noise(8000, 'a');
    std::uint32_t state = 12345;
    // The fixed seed yields the same letters on each run. At about 4.7 bits a letter, 8000 of them
    // pack to roughly 4700 bytes, over the limit of 4000. The body also exceeds the entry limit of
    // 300, so the message expected for it shows that the archive size is checked first.
    for (char& c : noise) c = static_cast<char>('a' + (state = state * 1664525u + 1013904223u) % 26);
    const struct {
        const char* what;
        std::string bytes;
        const char* message;  // empty: opens
    } cases[] = {
        {"entry at the limit", bundle_of({std::string(300, 'x')}), ""},
        {"entry past the limit", bundle_of({std::string(301, 'x')}), "entry 'f0' is too large (301 bytes)"},
        {"entries at the count limit", bundle_of({"a", "b", "c"}), ""},
        {"entries past the count limit", bundle_of({"a", "b", "c", "d"}), "too many entries"},
        {"archive past its size", bundle_of({noise}), "archive is too large"},
    };
    for (const auto& c : cases) {
        try {
            // The check works both ways: opening passes only when message is empty, and a throw
            // passes only when message is not empty and occurs in the error text.
            AssetBundle::open(c.bytes, small);
            EXPECT_STREQ(c.message, "") << c.what << ": opened";
        } catch (const BundleError& e) {
            EXPECT_NE(*c.message, '\0') << c.what << ": " << e.what();
            if (*c.message) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            }
        }
    }
    // The unpacked total: three entries within the entry limit that together pass the budget.
    const engine::BundleLimits budget{.archive_bytes = 800, .entry_bytes = 300, .entries = 8};
    EXPECT_NO_THROW(AssetBundle::open(bundle_of({std::string(200, 'x'), std::string(200, 'y')}), budget));
    try {
        AssetBundle::open(bundle_of({std::string(290, 'x'), std::string(290, 'y'), std::string(290, 'z')}), budget);
        ADD_FAILURE() << "unpacked total past the limit: opened";
    } catch (const BundleError& e) {
        EXPECT_NE(std::string(e.what()).find("is too large"), std::string::npos) << e.what();
    }
    // The default count limit.
    std::vector<std::string> many(engine::AssetBundle::kMaxEntries, "x");
    EXPECT_THROW(AssetBundle::open(bundle_of(many)), BundleError);
    many.pop_back();
    EXPECT_NO_THROW(AssetBundle::open(bundle_of(many)));
}

TEST(AssetBundle, BadManifestsRaise) {
    // The oversized manifest is a valid object padded with kMaxManifestBytes spaces, so the JSON
    // around the padding is what takes it past the limit.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;
    } cases[] = {
        {"no manifest", {{"a", "x"}}, "missing entry 'bundle.json'"},
        {"manifest not JSON", {{"bundle.json", "{"}}, "manifest is not valid JSON"},
        {"manifest not object", {{"bundle.json", "[]"}}, "manifest is not an object"},
        {"assets not array", {{"bundle.json", R"({"assets":{}})"}}, "\"assets\" is not an array"},
        {"file missing",
         {{"bundle.json", R"({"assets":[{"name":"A","type":"text","file":"gone"}]})"}},
         "missing entry 'gone'"},
        {"no name", {{"bundle.json", R"({"assets":[{"type":"text","file":"a"}]})"}, {"a", "x"}}, "\"name\""},
        {"duplicate",
         {{"bundle.json", R"({"assets":[{"name":"A","type":"t","file":"a"},{"name":"A","type":"t","file":"a"}]})"},
          {"a", "x"}},
         "duplicate asset 'A'"},
        // A small archive can hold a huge, deeply nested manifest (it compresses well).
        {"manifest too deep",
         {{"bundle.json", std::string(100000, '[') + std::string(100000, ']')}},
         "nested deeper than 64 levels"},
        {"manifest too large",
         {{"bundle.json", R"({"assets":[], "pad": ")" + std::string(AssetBundle::kMaxManifestBytes, ' ') + "\"}"}},
         "entry 'bundle.json' is too large"},
    };
    for (const auto& c : cases) {
        try {
            AssetBundle::open(raw_zip(c.files));
            ADD_FAILURE() << c.what << ": no error";
        } catch (const BundleError& e) {
            // Matching the text shows that the intended check fired, and not just some other
            // BundleError.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(AssetBundle, AManifestAtTheDepthLimitStillReads) {
    // The enclosing object is one level itself, so one array fewer than the limit reaches it
    // exactly: 63 arrays for a limit of 64.
    const std::string deep = std::string(AssetBundle::kMaxManifestDepth - 1, '[') +
                             std::string(AssetBundle::kMaxManifestDepth - 1, ']');
    EXPECT_NO_THROW(AssetBundle::open(raw_zip({{"bundle.json", R"({"assets":[], "x": )" + deep + "}"}})));
}

TEST(AssetBundle, AsyncOpenReportsDamage) {
    auto ok = AssetBundle::open_async(sample_bundle());
    auto bad = AssetBundle::open_async("garbage");
    // bundle() is called without polling done() first, so it must give the final result by itself.
    ASSERT_TRUE(ok->bundle());
    EXPECT_TRUE(ok->done());
    EXPECT_TRUE(ok->bundle()->load_asset("Board"));
    // Damage is reported through a null bundle and an error text here, where the direct open
    // throws.
    EXPECT_EQ(bad->bundle(), nullptr);
    EXPECT_NE(bad->error().find("not a valid archive"), std::string::npos) << bad->error();
}

TEST(BundlePack, ToolPacksFiles) {
    test::TempDir dir;
    { std::ofstream(dir / "t.json") << R"({"A":"a"})"; }
    const auto tool = test::build_dir() / "bin" / "bundlepack";
    const std::string out = (dir / "en_!_UIPrefabText").string();
    // Single quotes keep the shell from interpreting the paths, including the ! in the output
    // name.
    const std::string cmd = "'" + tool.string() + "' '" + out + "' --asset UIPrefabText text '" +
                            (dir / "t.json").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    AssetBundle b = AssetBundle::open(test::read_file(out));
    ASSERT_TRUE(b.load_asset("UIPrefabText", "text"));
    EXPECT_EQ(b.load_asset("UIPrefabText")->bytes, R"({"A":"a"})");
}

}  // namespace
