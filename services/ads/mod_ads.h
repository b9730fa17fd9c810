#pragma once
// Advertisements through the host: rewarded videos, interstitials, banners,
// native and floating ads, the no-ads switch, and the numbers the reward
// screens use. Every show or hide except rewarded videos is skipped while the
// no-ads flag (bought with any purchase) is set.
#include <functional>
#include <string>

#include "client/core/client_module.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

namespace GameClient {

class ModAds : public ClientModule {
public:
    // Diamonds granted for a rewarded video by the screens that grant diamonds.
    std::int32_t WatchVideoReward = 80;
    // Seconds of cool-down after the main menu's video.
    std::int32_t ColdTime = 299;
    // False while the cool-down runs.
    bool isCanWatchVideo = true;

    // Host function "initAds".
    void InitInfo(const nlohmann::ordered_json& json) override;

    // True when the daily-limit service exists and its no-ads flag is set.
    bool IsNoAd() const;
    // An interstitial at the placement "default"; the host's answers are ignored.
    void ShowInterAds();
    // A rewarded video at "default": `onDone` runs only when the host's finish
    // result has "Status" true. Shown whatever the no-ads flag says.
    void ShowVideoAds(std::function<void()> onDone);
    // Asks the host with an empty placement.
    bool IsVideoAdsReady() const;
    void ShowBannerAds(const std::string& placement);
    void HideBannerAds();
    // A native or floating ad over the rectangle (logged and skipped without one).
    void ShowNative(const engine::ui::RectTransform* rect, const engine::Camera* camera, const std::string& placement);
    void ShowFloat(const engine::ui::RectTransform* rect, const engine::Camera* camera, const std::string& placement);
    void HideNative();
    void HideFloat();

    // "left|top|width|height": the rectangle as fractions of the screen measured
    // from its top-left corner (through the camera's viewport when given, else
    // by the UI's screen size).
    static std::string GetCornerInfo(const engine::ui::RectTransform& rect, const engine::Camera* camera);

    // Interstitials asked of the host so far.
    int InterAdsRequests() const { return interAdsRequests_; }

private:
    // A native or floating ad over the rectangle through the host function `show`.
    void ShowOverRect(const char* kind, void (*show)(const std::string&, const std::string&),
                      const engine::ui::RectTransform* rect, const engine::Camera* camera,
                      const std::string& placement) const;

    int interAdsRequests_ = 0;
};

}  // namespace GameClient
