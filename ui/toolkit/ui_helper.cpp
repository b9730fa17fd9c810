/*
 * Fills and shows the story dialog and forwards the click guide, both by way of the help root.
 * Each story call first switches the help root to its story mode, then looks the dialog up by name
 * and writes its fields. Without a help root the calls do nothing.
 */
#include "ui/toolkit/ui_helper.h"

#include "client/core/client.h"
#include "client/data/hero_data.h"
#include "client/data/mod_hero.h"
#include "engine/scene/object.h"
#include "ui/roots/help_root_controller.h"
#include "ui/toolkit/atlas_manager.h"

namespace UI {
namespace {

// InitHelp runs before the lookup, so the help root is already in story mode when the dialog is
// returned. Null means no help root, no "StoryDialog" object or no StoryDialog component on it.
StoryDialog* OpenStoryDialog() {
    HelpRootController* help = HelpRootController::Ins();
    if (!help) return nullptr;
    help->InitHelp(HelpType::Story);
    engine::Object* dialog = help->object().find("StoryDialog");
    return dialog ? dialog->get_component<StoryDialog>() : nullptr;
}

}  // namespace

// Writes only Content; the Name text and the portrait keep what an earlier call put there.
void UIHelper::ShowStoryDialogWithHero(const std::string& name, const std::string& content) {
    StoryDialog* dialog = OpenStoryDialog();
    if (!dialog) return;
    // The speaker is set off by an ideographic space (U+3000).
    if (engine::ui::Text* text = dialog->Content.get()) text->set_text(name + ":\u3000" + content);
}

void UIHelper::ShowStoryDialogWithHero(std::int32_t heroId, const std::string& content) {
    StoryDialog* dialog = OpenStoryDialog();
    if (!dialog) return;
    const GameClient::ModHero* heroes = GameClient::Client::Hero();
    // With no hero table or an unknown id, the name is cleared instead of keeping the previous
    // speaker's. The portrait is still requested by id, such as "Icon_Hero_12" for 12.
    const GameClient::HeroData* hero = heroes ? heroes->Item(heroId) : nullptr;
    if (engine::ui::Text* name = dialog->Name.get()) name->set_text(hero ? hero->Name : std::string());
    if (engine::ui::Image* icon = dialog->HeroIcon.get())
        icon->set_sprite(
            AtlasManager::GetSprite(std::string(AtlasManager::Atlas_Game), "Icon_Hero_" + std::to_string(heroId)));
    if (engine::ui::Text* text = dialog->Content.get()) text->set_text(content);
}

// Looks the dialog up directly, because OpenStoryDialog would put the help root into story mode
// just to hide it.
void UIHelper::ClearAllStoryDialog() {
    HelpRootController* help = HelpRootController::Ins();
    if (!help) return;
    if (engine::Object* dialog = help->object().find("StoryDialog")) dialog->set_active(false);
}

void UIHelper::ShowClickGuide(float x, float y, float r) {
    if (HelpRootController* help = HelpRootController::Ins()) help->ShowClickGuide(x, y, r);
}

}  // namespace UI
