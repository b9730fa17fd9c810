#pragma once
// The help root: the story dialogs and tutorial overlays, one help type
// (container) at a time. Overlay objects are shared by every help root of the
// run through a static cache of weak handles: after the "UI" root has been
// replaced its entries are gone and are looked up or made again.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "ui/roots/ui_containers.h"

namespace UI {

class HelpRootController : public engine::Component {
public:
    static HelpRootController* Ins() { return ins_.get(); }

    std::vector<HelpContainer> Helps;
    std::string containerData = "UIContainers";
    // The click guide's place and size (SetGuidePos).
    engine::Vector2 GuidePos;
    float Raduis = 50;

    // Closes the current help and opens the first container of that type
    // (none current when there is none).
    void InitHelp(HelpType type);
    void ShowHelp();
    // Hides the current help and forgets it.
    void CloseHelp();
    // Shows the click guide at GuidePos with Raduis.
    void SetGuidePos() { ShowClickGuide(GuidePos.x, GuidePos.y, Raduis); }
    // The click guide: help type Click_Guide, its touch area of size (r, r) at
    // the anchored position (x, y), and the spotlight (DarkHole) with its window over it.
    void ShowClickGuide(float x, float y, float r);
    const HelpContainer* CurrentHelp() const { return CurrentHelp_ ? &*CurrentHelp_ : nullptr; }

    // The overlay object of a name (null when none or destroyed).
    static engine::Object* Overlay(HelpName name);

    static void describe(engine::TypeBuilder<HelpRootController>& t) {
        t.field("Helps", &HelpRootController::Helps)
            .field("containerData", &HelpRootController::containerData)
            .field("GuidePos", &HelpRootController::GuidePos)
            .field("Raduis", &HelpRootController::Raduis);
    }

protected:
    void on_create() override;
    void on_destroy() override;

private:
    void SetHelpActive(const HelpContainer& container, bool isActive);

    std::optional<HelpContainer> CurrentHelp_;
    static inline std::map<HelpName, engine::Handle<engine::Object>> HelpGO;
    static inline engine::Handle<HelpRootController> ins_;
};

// The menu background root: the showcases behind the menus. Their cameras
// are opened and closed through the showcase hook the menus install.
class BackgroundRoot : public engine::Component {
public:
    static BackgroundRoot* instance() { return instance_.get(); }

    // The showcases' cameras (character, weapon, main weapon, in that order).
    void OpenCamera();
    void CloseCamera();
    void ShowCelebrateEffect(bool) {}

    // What opens and closes the showcase cameras (set by the showcases).
    struct Showcases {
        virtual ~Showcases() = default;
        virtual void SetCameras(bool open) = 0;
    };
    static inline Showcases* showcases = nullptr;

protected:
    void on_create() override { instance_ = this; }
    void on_destroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline engine::Handle<BackgroundRoot> instance_;
};

}  // namespace UI
