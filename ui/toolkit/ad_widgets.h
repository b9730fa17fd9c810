#pragma once
// Advertisement widgets: an interstitial shown ADInterval seconds after the
// widget is switched on, and float or native ads over the widget's rectangle.
#include <cstdint>

#include "engine/scene/component.h"

namespace UI {

class InternalADUtils : public engine::Component {
public:
    // Seconds (local time since 1970) at which the interstitial shows.
    std::int64_t startTime = 0;
    void ShowInternalAD();

protected:
    void on_enable() override;
    void on_disable() override;
};

class ShowFloatAds : public engine::Component {
public:
    void showAd();

protected:
    void on_enable() override;
    void on_disable() override;
};

class ShowNativeAds : public engine::Component {
public:
    void showAd();

protected:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace UI
