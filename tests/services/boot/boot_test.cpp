/*
 * Runs the boot object and its companion components in a world over scratch folders and checks
 * what the rest of the game gets from them. The boot object registers itself when it starts, and
 * UpdateResManager and the static accessors then find its companions through it. Templates come
 * from the preload cache if they are there and otherwise from the resources, while text resources
 * are decrypted with the boot key. Each test writes its content first, then makes the boot object
 * if it needs one.
 */
#include "services/boot/zud_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/files/files.h"
#include "engine/scene/world.h"
#include "foundation/security/errors.h"
#include "foundation/security/text_bytes.h"
#include "services/boot/des_util.h"
#include "services/boot/update_res_manager.h"
#include "tests/support/test_paths.h"

namespace {

using Update::ZudUpdate;
namespace TextBytes = KorviPlugin::Security::TextBytes;

// A world over scratch content with the test's own boot key.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("GAME_BOOT_DES_KEY");
        ::unsetenv("GAME_BOOT_DES_IV");
        // The environment takes precedence over this file, as DesTextForms shows with a short key.
        // The two variables are therefore cleared first, so that a value set in the shell cannot
        // change the results.
        test::write_file(assets / "keys" / "GameKey.txt", "key=b00tKey8-longer\niv=b00t-iv8\n");
        test::write_file(assets / "resources" / "UI" / "Board.template.json", R"({"name": "Board"})");
        engine::files::set_streaming_assets_path(assets.path());
        engine::files::set_persistent_data_path(data.path());
        world = std::make_unique<engine::World>(engine::WorldOptions{assets.path()});
    }
    void TearDown() override {
        // The world is taken down while both folders are still set, so components that are being
        // destroyed can still use them.
        world.reset();
        engine::files::set_streaming_assets_path({});
        engine::files::set_persistent_data_path({});
    }
    // The companions sit on the same object and are added before the first step, because that step
    // starts the boot component, which then picks them up. The world owns the result, so the
    // reference is good until the object is destroyed.
    ZudUpdate& make_boot() {
        engine::Object& object = world->create_object("Update");
        ZudUpdate& boot = object.add_component<ZudUpdate>();
        object.add_component<UIPreLoadManager>();
        object.add_component<CommonPluginManager>();
        world->step(1.0f / 60);  // started: Init takes up the companions
        return boot;
    }
    // Seals the text with the same boot key that the reading side uses, and overwrites a resource
    // of that name from an earlier call.
    void write_encrypted(const std::string& name, const std::string& plain) {
        const DesUtil::Bytes sealed = DesUtil::Encrypt(TextBytes::Utf8(plain));
        test::write_file(assets / "resources" / (name + ".bytes"), TextBytes::View(sealed));
    }

    test::TempDir assets;
    test::TempDir data;
    std::unique_ptr<engine::World> world;
};

TEST_F(BootTest, StartedBootObjectTakesUpItsCompanions) {
    EXPECT_EQ(ZudUpdate::PreloadManager(), nullptr) << "no boot object yet";
    ZudUpdate& boot = make_boot();
    EXPECT_EQ(ZudUpdate::Instance(), &boot);
    ASSERT_NE(ZudUpdate::PreloadManager(), nullptr);
    EXPECT_EQ(&ZudUpdate::PreloadManager()->object(), &boot.object());
    EXPECT_NE(ZudUpdate::CommonPluginManger(), nullptr);
    int done = 0;
    // The boot object has already started, so this further call reports back at once, and exactly
    // once.
    boot.Init([&] { ++done; });
    EXPECT_EQ(done, 1);
    world->destroy(boot.object());
    world->step(1.0f / 60);
    // Destroying the object also clears the static pointer, so callers get null and not a dangling
    // address.
    EXPECT_EQ(ZudUpdate::Instance(), nullptr);
}

TEST_F(BootTest, FilterWordsPassesUntilTheFilterIsLoaded) {
    ZudUpdate& boot = make_boot();
    // Starts as true to prove that the call really writes false while no word list is loaded.
    bool filtered = true;
    EXPECT_EQ(boot.FilterWords("bad", filtered), "bad");
    EXPECT_FALSE(filtered);
    test::write_file(assets / "resources" / "Shielded_words.txt", "bad");
    boot.WordFilter().Load();
    // The whole word is replaced by a single star, not by one per letter.
    EXPECT_EQ(boot.FilterWords("so bad", filtered), "so *");
    EXPECT_TRUE(filtered);
}

TEST_F(BootTest, UpdateUrlJoinsHostPortAndPath) {
    ZudUpdate& boot = make_boot();
    boot.UpdateHost = "updates.example";
    boot.UpdatePort = 8080;
    EXPECT_EQ(boot.UpdateUrl(), "http://updates.example:8080/index.php/Admin/Package/index");
}

TEST_F(BootTest, EncryptedTextResourceRoundTrip) {
    struct Case {
        const char* label;
        std::string plain;
        std::string text;
    };
    // The mark is three bytes long and is removed only if it is complete. Text of two bytes must
    // not be read past its end, and a file with nothing but the mark gives an empty text, which is
    // a different result from the nullopt of a missing resource.
    for (const Case& c : {Case{"byte-order mark dropped", "\xEF\xBB\xBF{\"a\":\"中\"}", "{\"a\":\"中\"}"},
                          Case{"no mark", "plain text", "plain text"}, Case{"shorter than a mark", "ab", "ab"},
                          Case{"mark only", "\xEF\xBB\xBF", ""}}) {
        write_encrypted("Secret", c.plain);
        // The rows reuse one resource name, so the loaded copy is dropped; otherwise a row could
        // get the text of the row before.
        world->resources().unload_unused();
        EXPECT_EQ(UpdateResManager::ReqCommonText("Secret"), c.text) << c.label;
        EXPECT_EQ(UpdateResManager::ReqText("Secret"), c.text) << c.label;
    }
    EXPECT_EQ(UpdateResManager::ReqCommonText("Nothing"), std::nullopt);
}

TEST_F(BootTest, UndecryptableResourceFailsTheRequest) {
    // DES works on blocks of 8 bytes, so 5 bytes cannot be a sealed text. Such damage is thrown as
    // an error and not reported as a missing resource.
    test::write_file(assets / "resources" / "Broken.bytes", "12345");  // not whole blocks
    EXPECT_THROW(UpdateResManager::ReqCommonText("Broken"), KorviPlugin::Security::CryptoError);
}

TEST_F(BootTest, DesTextForms) {
    EXPECT_EQ(DesUtil::Encrypt(std::string_view("")), "") << "the empty text is not encrypted";
    // The text forms carry the sealed bytes as Base64, which is why the decrypting side can fail
    // with a Base64Error before any decryption takes place.
    const std::string sealed = DesUtil::Encrypt(std::string_view("数据"));
    EXPECT_NE(sealed, "数据");
    EXPECT_EQ(DesUtil::Decrypt(std::string_view(sealed)), "数据");
    EXPECT_THROW(DesUtil::Decrypt(std::string_view("not base64!")), KorviPlugin::Security::Base64Error);

    ::setenv("GAME_BOOT_DES_KEY", "short", 1);
    // The key is looked up anew for this call: the short one takes effect although the key from
    // the file has just been used in the same test.
    EXPECT_THROW(DesUtil::Encrypt(std::string_view("x")), KorviPlugin::Security::CryptoError) << "key under 8";
    ::unsetenv("GAME_BOOT_DES_KEY");
}

TEST_F(BootTest, PreloadedTemplateBeatsTheResource) {
    test::write_file(assets / "resources" / "preload.json", R"({"uguiName": ["UI/Board"]})");
    make_boot();
    UIPreLoadManager& preload = *ZudUpdate::PreloadManager();
    preload.onFinish = [] {};
    preload.LoadUIAtlasAndFont();
    ASSERT_TRUE(preload.ExistTemplate("UI/Board"));
    const auto cached = preload.GetTemplateByName("UI/Board");

    // With the file deleted and the loaded copy dropped, the resources can no longer supply the
    // template. The assertion below makes sure of that, so the object returned afterwards can only
    // come from the cache.
    std::filesystem::remove(assets / "resources" / "UI" / "Board.template.json");
    world->resources().unload_unused();
    ASSERT_EQ(world->resources().load<engine::Template>("UI/Board"), nullptr);
    EXPECT_EQ(UpdateResManager::ReqUIObject("UI/Board"), cached) << "served from the cache";

    // The first object saved under a name stays.
    preload.SaveTemplateData("UI/Board", nullptr);
    EXPECT_EQ(preload.GetTemplateByName("UI/Board"), cached);
}

TEST_F(BootTest, WithoutABootObjectTemplatesComeFromTheResources) {
    EXPECT_NE(UpdateResManager::ReqUIObject("UI/Board"), nullptr);
    EXPECT_EQ(UpdateResManager::ReqUIObject("UI/None"), nullptr);
}

TEST_F(BootTest, ProgressReachesOneWithoutAFinishCallbackAndLogsTheError) {
    test::write_file(assets / "resources" / "preload.json",
                     R"({"atlasName": ["NoAtlas"], "uguiName": ["UI/Board", "UI/Missing"], "musicName": ["NoClip"],
                         "fontName": ["Ignored"]})");
    make_boot();
    UIPreLoadManager& preload = *ZudUpdate::PreloadManager();
    engine::LogCapture log;
    preload.LoadUIAtlasAndFont();
    // Entries that cannot be loaded count as progress too: NoAtlas, UI/Missing and NoClip all
    // fail, yet the bar reaches one. The value is compared with a tolerance because it may be
    // added up from fractions.
    EXPECT_NEAR(preload.CurrentProgressBar(), 1.0f, 1e-6f);
    EXPECT_TRUE(log.contains("[Update] PreLoad Over But OnFinish = null"));
    EXPECT_TRUE(log.contains("NoAtlas"));
    EXPECT_TRUE(log.contains("UI/Missing"));
    EXPECT_TRUE(log.contains("NoClip"));
    EXPECT_TRUE(preload.ExistTemplate("UI/Board"));
    EXPECT_FALSE(preload.ExistTemplate("UI/Missing"));
    EXPECT_EQ(preload.GetAtlasByAtlasName("NoAtlas"), nullptr);
    world->step(1.0f / 60);
    world->step(1.0f / 60);
}

TEST_F(BootTest, FinishCallbackSetsTheProgressToOne) {
    // Only the first of the three templates exists, so the callback has to come in spite of two
    // failures.
    test::write_file(assets / "resources" / "preload.json", R"({"uguiName": ["UI/Board", "UI/Board2", "UI/Board3"]})");
    make_boot();
    UIPreLoadManager& preload = *ZudUpdate::PreloadManager();
    float seen = -1.0f;
    // Reads the bar inside the callback, which shows that it is set to exactly one before the
    // callback is called, with no rounding left over from thirds.
    preload.onFinish = [&] { seen = preload.CurrentProgressBar(); };
    preload.LoadUIAtlasAndFont();
    EXPECT_EQ(seen, 1.0f);
}

TEST_F(BootTest, MissingPreloadListIsLoggedAndNothingIsLoaded) {
    make_boot();
    UIPreLoadManager& preload = *ZudUpdate::PreloadManager();
    engine::LogCapture log;
    // A value other than zero, so that the reset by InitData can be seen. No preload.json has been
    // written in this test.
    preload.CurrentProgressBar(0.5f);
    preload.InitData();
    EXPECT_EQ(preload.CurrentProgressBar(), 0.0f);
    EXPECT_EQ(preload.pdata(), nullptr);
    EXPECT_TRUE(log.contains("[Update] 预加载数据为空"));
}

}  // namespace
