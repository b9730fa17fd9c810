// The three configuration layers: the lookup's precedence, what counts as a
// value, and which settings keep or reset their value when a key disappears.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "services/config/mod_config.h"

namespace {

using GameClient::ModConfig;
using KorviPlugin::Data::Json::JObject;

// A lone boolean prints capitalised here ("False"), while the same value inside an object's text
// prints in lower case, so expected strings differ between a looked-up value and a whole layer.
std::string Text(const KorviPlugin::Data::Json::JRef<KorviPlugin::Data::Json::JToken>& token) {
    return token->ToString();
}

TEST(ConfigLayers, LookupPrecedence) {
    struct Case {
        const char* native;
        const char* server;
        const char* third;
        const char* expected;  // the lookup of "K" as JSON text
    };
    // The third layer is asked first, then the server layer, then the native one, and a null sends
    // the lookup on to the next. With 1, 2 and null the third layer is passed over and the
    // server's 2 is found. The last row holds a false above two trues: a layer wins by having a
    // value, not by the value being true.
    const Case cases[] = {
        {R"({"K": 1})", R"({"K": 2})", R"({"K": 3})", "3"},
        {R"({"K": 1})", R"({"K": 2})", "{}", "2"},
        {R"({"K": 1})", R"({"K": 2})", R"({"K": null})", "2"},
        {R"({"K": 1})", R"({"K": null})", R"({"K": null})", "1"},
        {R"({"K": 1})", "{}", "{}", "1"},
        {R"({"K": null})", "{}", "{}", "null"},
        {"{}", "{}", "{}", "null"},  // a none node, which prints as null
        {R"({"K": true})", R"({"K": true})", R"({"K": false})", "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.native) + " " + c.server + " " + c.third);
        // Updates merge into what a layer already holds, so each row needs its own world; in a
        // shared one, a row with an empty object would still see the "K" of the row before.
        engine::World world;
        ModConfig& config = world.create_object("Client").add_component<ModConfig>();
        config.UpdateNativeConfig(JObject::Parse(c.native));
        config.UpdateServerConfig(JObject::Parse(c.server));
        config.UpdateThirdConfig(JObject::Parse(c.third));
        EXPECT_EQ(Text(config["K"]), c.expected);
    }
}

TEST(ConfigLayers, AMissingSettingIsANoneCarryingItsName) {
    engine::World world;
    ModConfig& config = world.create_object("Client").add_component<ModConfig>();
    // The lookup of an unknown key still gives a node that can be dereferenced, so callers test
    // its type and need no null check.
    const auto missing = config["Nowhere"];
    EXPECT_EQ(missing->Type(), KorviPlugin::Data::Json::JType::None);
    EXPECT_EQ(missing->Name(), "Nowhere");
}

TEST(ConfigLayers, KeptAndResetSettingsWhenTheirKeyDisappears) {
    engine::World world;
    ModConfig& config = world.create_object("Client").add_component<ModConfig>();
    // Where the defaults are checked further down, the values chosen here differ from them:
    // SupportFeedback and SupportShare start true and are set to false, AdCount goes from 2 to 7
    // and ADInterval from 30 to 12. A kept value can therefore not be mistaken for a reset one.
    config.UpdateServerConfig(JObject::Parse(R"({
        "TypeName": "store", "CanAutoLogin": true, "SupportPay": true, "SupportQuit": true,
        "SupportReview": true, "UsePelu": true, "PeluAppID": "p1", "IsDovrenta": true,
        "SupportIAP": true, "SupportFeedback": false, "SupportUserCenter": false, "SupportCDKey": true,
        "SupportQRCode": true, "SupportShare": false, "SupportLeaderboard": true, "SupportSNS": true,
        "SupportMoreGame": true, "share_url": "https://share", "AdHideTime": [1, 2], "AdCount": 7,
        "ADInterval": 12})"));
    // Proves that the first update arrived; otherwise the false expected after the nulls could
    // simply be the untouched default.
    EXPECT_TRUE(config.CanAutoLogin);
    EXPECT_EQ(config.AdCount, 7);
    // Every key turns null: no layer has a usable value any more.
    config.UpdateServerConfig(JObject::Parse(R"({
        "TypeName": null, "CanAutoLogin": null, "SupportPay": null, "SupportQuit": null,
        "SupportReview": null, "UsePelu": null, "PeluAppID": null, "IsDovrenta": null,
        "SupportIAP": null, "SupportFeedback": null, "SupportUserCenter": null, "SupportCDKey": null,
        "SupportQRCode": null, "SupportShare": null, "SupportLeaderboard": null, "SupportSNS": null,
        "SupportMoreGame": null, "share_url": null, "AdHideTime": null, "AdCount": null,
        "ADInterval": null})"));
    // Reset to their defaults.
    EXPECT_FALSE(config.CanAutoLogin);
    EXPECT_FALSE(config.SupportPay);
    EXPECT_FALSE(config.SupportQuit);
    EXPECT_FALSE(config.SupportReview);
    EXPECT_FALSE(config.UsePelu);
    EXPECT_EQ(config.PeluAppID, "");
    EXPECT_FALSE(config.IsDovrenta);
    EXPECT_EQ(config.ShareURL, "");
    // The handle itself is tested: without a usable array it is empty, so code reading the list
    // has to check it before dereferencing.
    EXPECT_FALSE(config.AdHideTime);
    // Kept at their last values.
    EXPECT_EQ(config.TypeName, "store");
    EXPECT_TRUE(config.SupportIAP);
    EXPECT_FALSE(config.SupportFeedback);
    EXPECT_FALSE(config.SupportUserCenter);
    EXPECT_TRUE(config.SupportCDKey);
    EXPECT_TRUE(config.SupportQRCode);
    EXPECT_FALSE(config.SupportShare);
    EXPECT_TRUE(config.SupportLeaderboard);
    EXPECT_TRUE(config.SupportSNS);
    EXPECT_TRUE(config.SupportMoreGame);
    EXPECT_EQ(config.AdCount, 7);
    EXPECT_EQ(config.ADInterval, 12);
}

TEST(ConfigLayers, DefaultsAndAValueOfAnotherKindCountsAsAbsent) {
    engine::World world;
    ModConfig& config = world.create_object("Client").add_component<ModConfig>();
    EXPECT_EQ(config.TypeName, "test");
    EXPECT_TRUE(config.SupportFeedback);
    EXPECT_TRUE(config.SupportShare);
    EXPECT_EQ(config.AdCount, 2);
    EXPECT_EQ(config.ADInterval, 30);
    // Both keys are present but hold objects where a number and an array are wanted, so AdCount
    // stays at its default 2 and AdHideTime stays empty.
    config.UpdateNativeConfig(JObject::Parse(R"({"AdCount": {"x": 1}, "AdHideTime": {"a": 1}})"));
    EXPECT_EQ(config.AdCount, 2);
    EXPECT_FALSE(config.AdHideTime);
    config.UpdateNativeConfig(JObject::Parse(R"({"AdHideTime": [3]})"));
    // Stops the test on an empty handle, since the next line dereferences it.
    ASSERT_TRUE(config.AdHideTime);
    EXPECT_EQ(config.AdHideTime->ToString(), "[3]");
}

TEST(ConfigLayers, EveryUpdateRaisesTheChangeAndNullChangesNothing) {
    int changes = 0;
    {
        engine::World world;
        ModConfig& config = world.create_object("Client").add_component<ModConfig>();
        // Declared after the world, so on leaving the block the subscription would be destroyed
        // first.
        engine::Subscription counting = config.OnChange.subscribe([&] { ++changes; });
        config.UpdateThirdConfig(JObject::Parse(R"({"SupportIAP": true})"));
        // A null update leaves the layer's content alone but still raises the change, so listeners
        // must cope with being called when nothing differs.
        config.UpdateThirdConfig(nullptr);
        config.UpdateThirdConfig(JObject::Parse("{}"));
        EXPECT_TRUE(config.SupportIAP);
        // Neither the null nor the empty object removed the key: an update adds or overwrites
        // members, and leaving one out does not delete it.
        EXPECT_EQ(config.ThirdConfig->ToString(), R"({"SupportIAP":true})");
        // The backend client's addresses are taken at every re-read.
        EXPECT_TRUE(config.CheckUpdateURL.ends_with("/api/update/check")) << config.CheckUpdateURL;
        EXPECT_NE(config.FeedbackURL.find("/feedback?"), std::string::npos) << config.FeedbackURL;
        config.UpdateNativeConfig(nullptr);
        config.UpdateServerConfig(nullptr);
        // Three updates of the third layer plus one each of the native and the server layer make
        // five.
        EXPECT_EQ(changes, 5);
        // A listener that is gone before the module is never called again.
        counting.reset();
        // This update would raise the count to 6 if the listener were still connected.
        config.UpdateServerConfig(nullptr);
        EXPECT_EQ(changes, 5);
    }
}

TEST(ConfigLayers, NestedObjectsMergeMemberByMember) {
    engine::World world;
    ModConfig& config = world.create_object("Client").add_component<ModConfig>();
    config.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": {"a": "$1"}})"));
    // The second object adds "b" beside "a" and does not replace the whole "IAPPrice"; the merge
    // goes down into nested objects.
    config.UpdateNativeConfig(JObject::Parse(R"({"IAPPrice": {"b": "$2"}})"));
    EXPECT_EQ(config["IAPPrice"]->ToString(), R"({"a":"$1","b":"$2"})");
}

}  // namespace
