#pragma once
// The loading bar of the loading screen. Whoever loads writes the fraction to
// show into iProgress; once IsLoaded is set, the bar runs on to full within
// quickTime seconds and then hides the loading overlay. Each value written from
// outside is logged, so a headless run shows the progress.
#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"
#include "ui/base/loading_view.h"

namespace UI {

class LoadingBar : public engine::Component, public LoadingView {
public:
    static LoadingBar* instance() { return instance_; }

    // The fraction shown, 0 to 1; above 1 means finished.
    float iProgress = 0;
    // Seconds the fill needs from 0 to 1 once loading is reported done.
    float quickTime = 0.2f;

    void SetProgress(float fraction) override { iProgress = fraction; }
    bool IsLoaded() const override { return isLoaded; }
    void SetIsLoaded(bool loaded) override { isLoaded = loaded; }
    // Whether the bar's object is active.
    bool IsShowing() const override;
    // The fill drawn this frame.
    float Fill() const { return fill_; }

    static void describe(engine::TypeBuilder<LoadingBar>& t) { t.field("quickTime", &LoadingBar::quickTime); }

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void on_update() override;
    void on_destroy() override;

private:
    bool isLoaded = false;
    float fill_ = 0;
    float logged_ = 0;
    static inline LoadingBar* instance_ = nullptr;
};

}  // namespace UI
