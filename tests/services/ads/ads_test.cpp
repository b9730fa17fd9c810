// Advertisements against a scripted host: which host calls the no-ads flag
// lets through, and when a rewarded video grants its reward; the rectangle text.
#include <gtest/gtest.h>

#include "client/core/client.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/ads/mod_ads.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/host/mod_native.h"
#include "tests/services/ads/hosted_client.h"

namespace {

using GameClient::Client;
using GameClient::ModAds;
using GameClient::ModNative;
using GameClient::TomorrowRefresh;

// Calls the ad module and checks what reaches a scripted host, which records method names and
// arguments and returns prepared results. For a video the test plays the host's part: it takes the
// two callback ids from the recorded call, fires them, and runs frames before counting rewards.
// The no-ads flag sits in a TomorrowRefresh component that the fixture adds to the client's
// object. Rectangles are made with a RectTransform as their transform, which is what makes the
// downcast here valid.
engine::ui::RectTransform& NewRect(engine::World& world, engine::Transform* parent = nullptr) {
    return static_cast<engine::ui::RectTransform&>(
        world.create_object_with_transform<engine::ui::RectTransform>("Slot", parent).transform());
}

class Ads : public test::HostedClient {
protected:
    void SetUp() override {
        // Must run first: it loads the client whose object receives the component on the next
        // line.
        HostedClient::SetUp();
        limits = &Root().add_component<TomorrowRefresh>();
    }
    ModAds& Module() { return *Client::Ads(); }

    // Not owned here; the component belongs to the client's object. After a test destroys it, this
    // pointer must not be used.
    TomorrowRefresh* limits = nullptr;
};

TEST_F(Ads, TheNoAdsFlagLetsOnlyRewardedVideosThrough) {
    engine::World& world = World();
    engine::ui::RectTransform* rect = &NewRect(world);
    struct Case {
        const char* kind;
        std::function<void(ModAds&)> show;
        const char* method;  // the host function it calls
    };
    const Case cases[] = {
        {"interstitial", [](ModAds& a) { a.ShowInterAds(); }, "m23"},
        {"video", [](ModAds& a) { a.ShowVideoAds({}); }, "m22"},
        {"banner", [](ModAds& a) { a.ShowBannerAds("b"); }, "m24"},
        {"banner hide", [](ModAds& a) { a.HideBannerAds(); }, "m25"},
        {"native", [&](ModAds& a) { a.ShowNative(rect, nullptr, "n"); }, "m26"},
        {"native hide", [](ModAds& a) { a.HideNative(); }, "m27"},
        {"float", [&](ModAds& a) { a.ShowFloat(rect, nullptr, "f"); }, "m28"},
        {"float hide", [](ModAds& a) { a.HideFloat(); }, "m29"},
    };
    // The flag changes on the live component without a reload, so the module has to look it up
    // again and cannot keep an earlier answer.
    for (const bool noAds : {false, true}) {
        limits->IsNoADS = noAds;
        EXPECT_EQ(Module().IsNoAd(), noAds);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind) + (noAds ? " with no-ads" : ""));
            host->calls.clear();
            c.show(Module());
            // Without the flag all eight kinds reach the host; with it just the video does, and
            // even the hide calls are held back. The kind is turned into a string so that the text
            // is compared and not the pointer.
            const bool expected = !noAds || std::string(c.kind) == "video";
            // The whole list is compared, so an extra host call fails the case just as a missing
            // one does.
            EXPECT_EQ(host->Methods(), expected ? std::vector<std::string>{c.method} : std::vector<std::string>{});
        }
    }
}

TEST_F(Ads, WithoutTheServiceThereIsNoNoAdsFlag) {
    limits->destroy();
    // Lets the destruction finish, so that the module no longer finds the service.
    Frame();
    EXPECT_FALSE(Module().IsNoAd());
}

TEST_F(Ads, AMissingRectangleIsLoggedAndShowsNothing) {
    engine::LogCapture log;
    Module().ShowNative(nullptr, nullptr, "n");
    Module().ShowFloat(nullptr, nullptr, "f");
    EXPECT_TRUE(host->calls.empty());
    EXPECT_TRUE(log.contains("[AdModule]:ShowNative Rect is NULL"));
    EXPECT_TRUE(log.contains("[AdModule]:ShowFloat Rect is NULL"));
}

TEST_F(Ads, AVideoGrantsOnlyWhenItsStatusIsTrue) {
    struct Case {
        const char* finish;
        bool granted;
    };
    // A reward needs Status to be the boolean true. False, null, a missing key and text that is
    // not JSON must all end without a grant and without an exception reaching the test.
    for (const Case& c :
         {Case{R"({"Status": true})", true}, Case{R"({"Status": false})", false}, Case{R"({"Other": 1})", false},
          Case{"not json", false}, Case{R"({"Status": null})", false}}) {
        SCOPED_TRACE(c.finish);
        host->calls.clear();
        int granted = 0;
        Module().ShowVideoAds([&] { ++granted; });
        const auto* call = host->Last("m22");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(std::get<std::string>(call->args.at(0)), "default");
        const std::int32_t start = std::get<std::int32_t>(call->args.at(1));
        const std::int32_t finish = std::get<std::int32_t>(call->args.at(2));
        EXPECT_GT(start, 0);
        // The start and finish callbacks take neighbouring ids: if start is 7, finish is 8.
        EXPECT_EQ(finish, start + 1);
        // The start callback comes first and must not grant anything by itself; the text under
        // test arrives with the finish callback.
        host->callbacks->onCallback(start, "{}");
        host->callbacks->onCallback(finish, c.finish);
        // The reward may arrive later than the callback, so it is counted after two frames; a
        // double grant would show as 2.
        Frame();
        Frame();
        EXPECT_EQ(granted, c.granted ? 1 : 0);
    }
}

TEST_F(Ads, ReadinessIsAskedWithAnEmptyPlacement) {
    host->results["m21"] = true;
    EXPECT_TRUE(Module().IsVideoAdsReady());
    EXPECT_EQ(std::get<std::string>(host->Last("m21")->args.at(0)), "");
    // Changing the scripted result between two calls shows that readiness is asked again and not
    // remembered.
    host->results["m21"] = false;
    EXPECT_FALSE(Module().IsVideoAdsReady());
}

TEST_F(Ads, CornerInfoOfARectangle) {
    engine::World& world = World();
    engine::ui::UISystem::of(world).set_screen_size({1920, 1080});
    // A screen canvas: its rectangle is the screen, in pixels from the bottom left.
    engine::ui::RectTransform& canvas = NewRect(world);
    canvas.set_root_rect({0, 0, 1920, 1080});
    struct Case {
        engine::Vector2 anchorMin, anchorMax;
        const char* expected;
    };
    // The text is left|top|width|height as fractions of the screen, with top measured downwards
    // although anchors count upwards. Anchors from (0.25, 0) to (0.75, 0.5) give left 0.25, top 1
    // - 0.5 = 0.5, width 0.5 and height 0.5.
    for (const Case& c : {Case{{0, 0.5f}, {1, 1}, "0|0|1|0.5"}, Case{{0, 0}, {1, 1}, "0|0|1|1"},
                          Case{{0.25f, 0}, {0.75f, 0.5f}, "0.25|0.5|0.5|0.5"}}) {
        SCOPED_TRACE(c.expected);
        engine::ui::RectTransform& rect = NewRect(world, &canvas);
        rect.set_anchor_min(c.anchorMin);
        rect.set_anchor_max(c.anchorMax);
        // With no extra size the rectangle fills its anchors exactly, so the expected fractions
        // follow from the anchors alone.
        rect.set_size_delta({0, 0});
        EXPECT_EQ(ModAds::GetCornerInfo(rect, nullptr), c.expected);
    }
}

}  // namespace
