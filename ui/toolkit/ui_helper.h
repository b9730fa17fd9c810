#pragma once
// The story dialog and the click guide, shown through the help root.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

// The help overlay "StoryDialog": a speaker's portrait, name and line.
class StoryDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Image> HeroIcon;
    engine::Handle<engine::ui::Text> Name;
    engine::Handle<engine::ui::Text> Content;

    static void describe(engine::TypeBuilder<StoryDialog>& t) {
        t.field("HeroIcon", &StoryDialog::HeroIcon)
            .field("Name", &StoryDialog::Name)
            .field("Content", &StoryDialog::Content);
    }
};

class UIHelper {
public:
    // The story dialog with "name:　content" as its text.
    static void ShowStoryDialogWithHero(const std::string& name, const std::string& content);
    // The story dialog with the hero's name and portrait ("Icon_Hero_" + id of "Atlas_Game").
    static void ShowStoryDialogWithHero(std::int32_t heroId, const std::string& content);
    // Hides the story dialog under the help root (nothing while there is none).
    static void ClearAllStoryDialog();
    // The click guide at the anchored position (x, y) with the size r.
    static void ShowClickGuide(float x, float y, float r);
};

}  // namespace UI
