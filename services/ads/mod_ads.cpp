/*
 * Passes ad requests to ModNative, partly through the instance Client returns and partly through
 * static functions. IsNoAd reads the flag from TomorrowRefresh at each request, so a change takes
 * effect at once. ShowNative and ShowFloat differ only in the host function and the name used in
 * the log; both go through ShowOverRect, which describes the rectangle with GetCornerInfo.
 */
#include "services/ads/mod_ads.h"

#include "client/core/client.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/ads/tomorrow_refresh.h"
#include "services/host/mod_native.h"

namespace GameClient {

namespace {

const std::string kPlacement = "default";

// Throws std::logic_error when there is no bridge, so callers of ShowInterAds and ShowVideoAds
// must expect that; the static host functions do not pass through here.
ModNative& Native() {
    ModNative* native = Client::Native();
    if (!native) throw std::logic_error("ModAds: no host bridge");
    return *native;
}

}  // namespace

void ModAds::InitInfo(const nlohmann::ordered_json& /*json*/) { ModNative::InitAds(); }

bool ModAds::IsNoAd() const {
    const TomorrowRefresh* limits = TomorrowRefresh::Ins();
    // While no TomorrowRefresh exists the answer is false and ads are shown.
    return limits && limits->IsNoADS;
}

void ModAds::ShowInterAds() {
    if (IsNoAd()) return;
    // Counted before the bridge is looked up, so a request that throws for want of one is
    // included.
    ++interAdsRequests_;
    Native().ShowInterAds(
        kPlacement, [](const NativeResult&) {}, [](const NativeResult&) {});
}

void ModAds::ShowVideoAds(std::function<void()> onDone) {
    Native().ShowVideoAds(
        kPlacement, [](const NativeResult&) {},
        [onDone = std::move(onDone)](const NativeResult& result) {
            if (!result) return;
            if ((*result)["Status"]->OptBool(false) && onDone) onDone();
        });
}

bool ModAds::IsVideoAdsReady() const { return ModNative::IsVideoAdsReady(""); }

void ModAds::ShowBannerAds(const std::string& placement) {
    if (!IsNoAd()) ModNative::ShowBannerAds(placement);
}

void ModAds::HideBannerAds() {
    if (!IsNoAd()) ModNative::HideBannerAds();
}

void ModAds::ShowOverRect(const char* kind, void (*show)(const std::string&, const std::string&),
                          const engine::ui::RectTransform* rect, const engine::Camera* camera,
                          const std::string& placement) const {
    // Tested before the rectangle, so a null one is not logged while ads are off.
    if (IsNoAd()) return;
    if (!rect) {
        engine::log::error(std::string("[AdModule]:") + kind + " Rect is NULL");
        return;
    }
    show(placement, GetCornerInfo(*rect, camera));
}

void ModAds::ShowNative(const engine::ui::RectTransform* rect, const engine::Camera* camera,
                        const std::string& placement) {
    ShowOverRect("ShowNative", &ModNative::ShowNativeAds, rect, camera, placement);
}

void ModAds::ShowFloat(const engine::ui::RectTransform* rect, const engine::Camera* camera,
                       const std::string& placement) {
    ShowOverRect("ShowFloat", &ModNative::ShowFloatAds, rect, camera, placement);
}

void ModAds::HideNative() {
    if (!IsNoAd()) ModNative::HideNativeAds();
}

void ModAds::HideFloat() {
    if (!IsNoAd()) ModNative::HideFloatAds();
}

std::string ModAds::GetCornerInfo(const engine::ui::RectTransform& rect, const engine::Camera* camera) {
    engine::Vector3 corners[4];
    rect.world_corners(corners);  // bottom-left, top-left, top-right, bottom-right
    auto fraction = [&](engine::Vector3 corner) -> engine::Vector3 {
        // The camera path goes from world to screen pixels and then to viewport fractions, with y
        // counted from the bottom.
        if (camera) return camera->screen_to_viewport_point(camera->world_to_screen_point(corner));
        // Without a camera the world corners are taken as screen pixels. A screen side of 0 gives
        // the fraction 0 instead of a division by zero.
        const engine::Vector2 screen = engine::ui::UISystem::of(rect.object().world()).screen_size();
        return {screen.x > 0 ? corner.x / screen.x : 0.0f, screen.y > 0 ? corner.y / screen.y : 0.0f, 0.0f};
    };
    const engine::Vector3 topLeft = fraction(corners[1]);
    // Two opposite corners describe the rectangle only while its sides are parallel to the
    // screen's.
    const engine::Vector3 bottomRight = fraction(corners[3]);
    const float left = topLeft.x;
    // Flips y to count from the top. On a screen of 800 by 400, a rectangle from (200, 100) to
    // (400, 300) has its top-left at (0.25, 0.75) and gives "0.25|0.25|0.25|0.5".
    const float top = 1.0f - topLeft.y;
    const float width = bottomRight.x - topLeft.x;
    const float height = topLeft.y - bottomRight.y;
    return engine::format_round_trip(left) + "|" + engine::format_round_trip(top) + "|" +
           engine::format_round_trip(width) + "|" + engine::format_round_trip(height);
}

}  // namespace GameClient
