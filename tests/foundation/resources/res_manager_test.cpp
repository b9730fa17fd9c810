/*
 * Checks which copy of a resource ResManager serves when a content folder holds the built-in files
 * and an "Update" folder under the data path may hold overrides. An override for UI/Board is a
 * bundle file named UI_!_Board, with the asset stored inside as Board. Tests usually write their
 * files first, then create the world, then take ResManager::Ins(); files added after that are
 * followed by ReadDownloadDir. Asynchronous answers arrive while the world is stepped, so those
 * tests run frames until the callback has fired.
 */
#include "foundation/resources/res_manager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/log.h"
#include "engine/bundle/asset_bundle.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/localization/l_resources.h"
#include "foundation/resources/u_resources.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using KorviPlugin::Update::ResManager;
using KorviPlugin::Update::UResources;

// Returns the bytes of a bundle with one text asset. The name is the last part of the resource
// path, so UI/Board needs "Board".
std::string text_bundle(const std::string& name, const std::string& text) {
    engine::BundleWriter w;
    w.add_asset(name, "text", text);
    return w.finish();
}

// A world over a temporary content folder and data folder.
class ResManagerTest : public ::testing::Test {
protected:
    // Writes the built-in files and sets the global paths, but leaves the world and the Update
    // folder to each test.
    void SetUp() override {
        test::write_file(assets.path() / "resources" / "UI" / "Board.json", "built-in board");
        test::write_file(assets.path() / "resources" / "en" / "UIPrefabText.json", R"({"A":"en"})");
        test::write_file(assets.path() / "scenes" / "Empty.scene.json", R"({"objects": []})");
        test::write_file(assets.path() / "config" / "language.txt", "zh");
        engine::files::set_persistent_data_path(data.path());
        engine::files::set_streaming_assets_path(assets.path());
    }
    // The world goes first, while its folders and paths still exist; then the global paths are
    // cleared so that nothing leaks into the next test.
    void TearDown() override {
        world.reset();
        engine::files::set_persistent_data_path({});
        engine::files::set_streaming_assets_path({});
    }
    // Kept out of SetUp so that a test can place overrides first. Calling it with a world still
    // alive builds the new one before the old one is destroyed, so a loop must reset world itself.
    engine::World& make_world() {
        world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
        return *world;
    }
    fs::path update_dir() const { return data.path() / "Update"; }
    std::string text_of(const std::shared_ptr<engine::Resource>& r) {
        auto t = std::dynamic_pointer_cast<engine::TextResource>(r);
        return t ? t->text() : "<none>";
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->step(1.0f / 60);
    }
    // Steps frames until `done` holds; bundles open on a worker thread, so this
    // waits in real time too (bounded).
    template <class F>
    void frames_until(F done) {
        // Running out of time is not reported here, so the caller must check its result
        // afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            world->step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Members are destroyed in reverse order, so the world would go before both folders even
    // without TearDown.
    test::TempDir assets;
    test::TempDir data;
    std::unique_ptr<engine::World> world;
};

TEST_F(ResManagerTest, MissingFolderIsCreatedAndBuiltInsServe) {
    make_world();
    ResManager& rm = ResManager::Ins();
    // SetUp never makes this folder, so its presence comes from the world or the manager.
    EXPECT_TRUE(fs::is_directory(update_dir()));
    EXPECT_EQ(text_of(rm.Load("UI/Board", nullptr)), "built-in board");
    EXPECT_EQ(rm.CachedObjectCount(), 0u) << "built-in results are not cached here";
    EXPECT_EQ(rm.Load("UI/Nothing", nullptr), nullptr);
}

TEST_F(ResManagerTest, OverrideWinsAndIsCachedUntilAFrameAfterTheNextSceneLoad) {
    test::write_file(update_dir() / "UI_!_Board", text_bundle("Board", "override v1"));
    make_world();
    engine::LogCapture log;
    ResManager& rm = ResManager::Ins();
    auto first = rm.Load("UI/Board", nullptr);
    EXPECT_EQ(text_of(first), "override v1");
    EXPECT_TRUE(log.contains("UI_!_Board")) << "each override used is logged";

    // The file changes on disk: the cached object is still served in this scene.
    test::write_file(update_dir() / "UI_!_Board", text_bundle("Board", "override v2"));
    // Compares pointers: the same object must come back, not merely equal text.
    EXPECT_EQ(rm.Load("UI/Board", nullptr), first);

    // Loading a scene doesn't empty the cache at once. The old object is still served until frames
    // have run, and only then is the changed file read.
    world->scenes().load("Empty");
    EXPECT_EQ(rm.Load("UI/Board", nullptr), first) << "still cached in the frame of the load";
    frames(2);
    EXPECT_EQ(text_of(rm.Load("UI/Board", nullptr)), "override v2") << "read again after the frame";
}

TEST_F(ResManagerTest, AsyncLoadsOfOnePathShareOneLoadInCallOrder) {
    test::write_file(update_dir() / "UI_!_Board", text_bundle("Board", "override"));
    make_world();
    ResManager& rm = ResManager::Ins();
    std::vector<std::pair<int, std::shared_ptr<engine::Resource>>> answers;
    // Two requests before any frame: the second joins the load in progress. Both callbacks must
    // get the same object, in the order of the calls.
    rm.LoadAsync("UI/Board", nullptr, [&](auto r) { answers.emplace_back(1, r); });
    rm.LoadAsync("UI/Board", nullptr, [&](auto r) { answers.emplace_back(2, r); });
    // Nothing may be answered inside LoadAsync while the override still has to be opened.
    EXPECT_TRUE(answers.empty());
    frames_until([&] { return answers.size() >= 2; });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, 1);
    EXPECT_EQ(answers[1].first, 2);
    EXPECT_EQ(answers[0].second, answers[1].second);
    EXPECT_EQ(text_of(answers[0].second), "override");

    // Cached now: the callback runs before LoadAsync returns.
    bool called = false;
    rm.LoadAsync("UI/Board", nullptr, [&](auto) { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(ResManagerTest, AsyncBuiltInLoad) {
    make_world();
    std::string got;
    UResources::LoadAsync("UI/Board", [&](auto r) { got = text_of(r); });
    // An empty string stands for "not answered yet"; this works because the expected text isn't
    // empty.
    frames_until([&] { return !got.empty(); });
    EXPECT_EQ(got, "built-in board");
}

// With a template and a text at one path, a typed asynchronous load finds what
// the synchronous one finds, and LResources' typed form answers the type.
TEST_F(ResManagerTest, AsyncBuiltInLoadFindsWhatTheSynchronousOneFinds) {
    test::write_file(assets / "resources/UI/Twin.template.json", R"({"name": "Twin"})");
    test::write_file(assets / "resources/UI/Twin.json", R"({"text": "twin"})");
    make_world();
    auto sync = UResources::Load<engine::TextResource>("UI/Twin");
    ASSERT_NE(sync, nullptr);
    std::shared_ptr<engine::TextResource> async;
    // A separate flag, so that a null answer ends the wait at once instead of running to the time
    // limit.
    bool answered = false;
    UResources::LoadAsync<engine::TextResource>("UI/Twin", [&](auto r) {
        async = r;
        answered = true;
    });
    std::shared_ptr<engine::TextResource> localized;
    KorviPlugin::Localization::LResources::LoadAsync<engine::TextResource>("UI/Twin", [&](auto r) { localized = r; });
    frames_until([&] { return answered && localized; });
    // Pointer equality: all three ways must reach the one text resource, not the template that
    // shares its path.
    EXPECT_EQ(async, sync);
    EXPECT_EQ(localized, sync);
}

TEST_F(ResManagerTest, HostileOverrideFolderChangesNothing) {
    fs::create_directories(update_dir() / "UI_!_Board");  // a folder
    test::write_file(data.path() / "outside", text_bundle("Board", "outside"));
    // The link carries the name of an override for a built-in file and points to a valid bundle
    // outside the folder, so following it would change what is served.
    fs::create_symlink(data.path() / "outside", update_dir() / "en_!_UIPrefabText");  // a link
    test::write_file(update_dir() / "..%", text_bundle("x", "x"));                    // a strange name
    // Only the first 20 bytes of a bundle. The name is indexed as usual and the damage shows when
    // the file is opened.
    test::write_file(update_dir() / "UI_!_Truncated", text_bundle("Truncated", "t").substr(0, 20));
    make_world();
    engine::LogCapture log;
    ResManager& rm = ResManager::Ins();
    EXPECT_EQ(rm.ReqFile("UI_!_Board"), nullptr) << "folders are not indexed";
    EXPECT_EQ(rm.ReqFile("en_!_UIPrefabText"), nullptr) << "links are not indexed";
    EXPECT_EQ(rm.ReqFile("..%"), nullptr) << "names with .. never match";
    EXPECT_EQ(text_of(rm.Load("UI/Board", nullptr)), "built-in board");
    EXPECT_EQ(text_of(rm.Load("en/UIPrefabText", nullptr)), R"({"A":"en"})");
    EXPECT_EQ(rm.Load("../%", nullptr), nullptr);
    // There is no built-in UI/Truncated to fall back to, so the result is null.
    EXPECT_EQ(rm.Load("UI/Truncated", nullptr), nullptr) << "a damaged archive counts as absent";
    EXPECT_TRUE(log.contains("UI_!_Truncated"));
    EXPECT_EQ(rm.CachedObjectCount(), 0u);
}

// One damaged download must not stop the game: the built-in copy loads instead.
TEST_F(ResManagerTest, ADamagedOverrideOfABuiltInResourceFallsBackToIt) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = text_bundle("Board", "override");
    // Each row breaks at a different point: a cut archive, bytes that are no archive, a valid
    // archive lacking "Board", and no bytes at all. All must end in the built-in text.
    const Case cases[] = {
        {"truncated archive", good.substr(0, good.size() / 2)},
        {"not an archive", "<html>502 Bad Gateway</html>"},
        {"archive without the asset", text_bundle("Other", "x")},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::write_file(update_dir() / "UI_!_Board", c.bytes);
        make_world();
        engine::LogCapture log;
        ResManager& rm = ResManager::Ins();
        EXPECT_EQ(text_of(rm.Load("UI/Board", nullptr)), "built-in board");
        // The log names both the file and the resource path, so a player's log tells which
        // download was bad.
        EXPECT_TRUE(log.contains("refused override UI_!_Board for UI/Board"));
        std::string got;
        // The asynchronous path must fall back in the same way as the synchronous one above.
        rm.LoadAsync("UI/Board", nullptr, [&](auto r) { got = text_of(r); });
        frames_until([&] { return !got.empty(); });
        EXPECT_EQ(got, "built-in board");
        // Ends this round's world before the next file is written and the next world is made.
        world.reset();
    }
}

TEST_F(ResManagerTest, AnOverrideLargerThanABundleIsRefusedUnread) {
    // Sparse: 3 GB on paper, nothing on disk; reading it whole would take the memory.
    fs::create_directories(update_dir());
    { std::ofstream(update_dir() / "UI_!_Board"); }
    // 3 * 2^30 bytes; the ull suffix keeps the shift in 64 bits, as an int would overflow. The
    // block above closes its stream before the size is changed.
    fs::resize_file(update_dir() / "UI_!_Board", 3ull << 30);
    make_world();
    engine::LogCapture log;
    ResManager& rm = ResManager::Ins();
    EXPECT_EQ(text_of(rm.Load("UI/Board", nullptr)), "built-in board");
    EXPECT_TRUE(log.contains("larger than a bundle may be"));
    // A streaming asset of that name is read through the request's own cap.
    fs::rename(update_dir() / "UI_!_Board", update_dir() / "language");
    rm.ReadDownloadDir();
    // An oversized file gives a request that carries an error and an empty text.
    auto request = rm.LoadStreamingAsset("config/language.txt");
    EXPECT_NE(request->error().find("too large"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
}

TEST_F(ResManagerTest, IgnoredEntriesOfTheOverrideFolderAreLoggedOnce) {
    fs::create_directories(update_dir() / "UI_!_Board");
    test::write_file(data.path() / "outside", text_bundle("Board", "outside"));
    fs::create_symlink(data.path() / "outside", update_dir() / "en_!_UIPrefabText");
    // Opening a pipe for reading would block until someone writes to it, so the scan has to judge
    // it by type alone.
    ASSERT_EQ(mkfifo((update_dir() / "language").c_str(), 0600), 0);
    make_world();
    engine::LogCapture log;
    ResManager& rm = ResManager::Ins();
    // A further scan of the unchanged folder must not repeat the messages, so each count below
    // stays at one.
    rm.ReadDownloadDir();
    EXPECT_EQ(log.count("ignored UI_!_Board in the override folder: a folder"), 1u);
    EXPECT_EQ(log.count("ignored en_!_UIPrefabText in the override folder: a symbolic link"), 1u);
    EXPECT_EQ(log.count("ignored language in the override folder: not a regular file"), 1u);
}

TEST_F(ResManagerTest, StreamingAssetPaths) {
    make_world();
    ResManager& rm = ResManager::Ins();
    EXPECT_EQ(rm.GetUpdatedStreamingAssetPath("config/language.txt"),
              "file://" + (assets.path() / "config" / "language.txt").string());
    EXPECT_EQ(rm.LoadStreamingAsset("config/language.txt")->text(), "zh");
    // A missing file still yields a request object; the failure is in its error text.
    EXPECT_NE(rm.LoadStreamingAsset("config/none.txt")->error(), "");

    test::write_file(update_dir() / "language", "en");
    // The new file was written after the first scan and is found through this rescan.
    rm.ReadDownloadDir();
    EXPECT_EQ(rm.GetUpdatedStreamingAssetPath("config/language.txt"), "file://" + (update_dir() / "language").string());
    EXPECT_EQ(rm.LoadStreamingAsset("config/language.txt")->text(), "en");
}

TEST_F(ResManagerTest, OverrideScenes) {
    engine::BundleWriter w;
    // The scene is stored under a path but asked for by its bare name, Extra, which is also the
    // name of the override file.
    w.add_scene("Scenes/Extra.scene.json", R"({"objects": [{"name": "FromBundle"}]})");
    test::write_file(update_dir() / "Extra", w.finish());
    make_world();
    ResManager& rm = ResManager::Ins();
    EXPECT_FALSE(world->scenes().can_load("Extra"));
    // Opens the bundle, which makes the scene known to the world; before this call can_load is
    // false.
    EXPECT_TRUE(rm.ReqScene("Extra"));
    world->scenes().load("Extra");
    EXPECT_NE(world->find("FromBundle"), nullptr);
    EXPECT_TRUE(rm.ReqScene("Empty")) << "built-in scenes stay loadable";
    EXPECT_FALSE(rm.ReqScene("Nowhere"));

    bool answer = false;
    // With nothing to open, the callback runs inside the call and no frame is needed.
    rm.ReqSceneAsync("Empty", [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer) << "no override file: answered at once";
}

TEST_F(ResManagerTest, WebAssetCache) {
    make_world();
    ResManager& rm = ResManager::Ins();
    // Joining with an empty part leaves a separator at the end. The cache file name is appended
    // straight to this string, so it would otherwise merge with the folder name.
    const std::string dir = (data.path() / "web" / "").string();
    test::write_file(data.path() / "src.bin", "payload");
    const std::string url = "file://" + (data.path() / "src.bin").string();
    // Nothing is cached yet, so the text comes from the address itself.
    EXPECT_EQ(rm.LoadAsset(dir, url)->text(), "payload");
    auto www = engine::WebRequest::get_blocking(url);
    EXPECT_TRUE(rm.SaveAsset(dir, url, *www));
    // The cache file is named by the decimal hash of the address.
    EXPECT_TRUE(fs::exists(dir + std::to_string(ResManager::UrlHash(url))));
    // With the source gone, the next load can succeed only from the cache file.
    fs::remove(data.path() / "src.bin");
    EXPECT_EQ(rm.LoadAsset(dir, url)->text(), "payload") << "served from the cache file";
    EXPECT_TRUE(rm.RemoveAsset(dir, url));
    EXPECT_TRUE(rm.RemoveAsset(dir, url)) << "absent counts as removed";
}

TEST(ResManagerHash, MatchesTheThirtyOneRule) {
    EXPECT_EQ(ResManager::UrlHash(""), 0);
    EXPECT_EQ(ResManager::UrlHash("a"), 97);
    // Each step multiplies the hash by 31 and adds the next character: 97 * 31 + 98 = 3105.
    EXPECT_EQ(ResManager::UrlHash("ab"), 97 * 31 + 98);
    // Wraps at 32 bits and reads as signed.
    EXPECT_EQ(ResManager::UrlHash("http://example.com/a/long/path"), [] {
        std::int32_t h = 0;
        // The product is taken unsigned because signed overflow is undefined, then turned back to
        // signed. Going byte by byte is right here since the text is plain ASCII.
        for (char c : std::string("http://example.com/a/long/path"))
            h = static_cast<std::int32_t>(static_cast<std::uint32_t>(h) * 31u + static_cast<unsigned char>(c));
        return h;
    }());
    // One character counts as one 16-bit unit, 0x4E2D, not as its three UTF-8 bytes, so the hash
    // must decode the text first.
    EXPECT_EQ(ResManager::UrlHash("中"), 0x4E2D);
}

}  // namespace
