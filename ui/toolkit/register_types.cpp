/*
 * Adds the toolkit's enumerations and components to the type registry, each under a text name. The
 * enumerations come first, followed by the components whose fields use them. A new widget in this
 * folder needs its own line here to be known to the registry by name.
 */
#include "ui/toolkit/register_types.h"

#include "ui/toolkit/ad_widgets.h"
#include "ui/toolkit/base_list.h"
#include "ui/toolkit/event_trigger_listener.h"
#include "ui/toolkit/navigation_buttons.h"
#include "ui/toolkit/tips.h"
#include "ui/toolkit/typewriter_effect.h"
#include "ui/toolkit/ui_camera.h"
#include "ui/toolkit/ui_follow_target.h"
#include "ui/toolkit/ui_helper.h"

namespace UI {

void register_toolkit_types(engine::TypeRegistry& types) {
    // Lists the values that the type field of CommonBackButton can take; a value added to the
    // enumeration needs a pair here as well.
    types.add_enum<BackButtonType>("BackButtonType",
                                   {{"Back", BackButtonType::Back}, {"CloseDialog", BackButtonType::CloseDialog}});
    types.add_enum<UIType>("UIType", {{"None", UIType::None},
                                      {"Tip", UIType::Tip},
                                      {"Load", UIType::Load},
                                      {"Menu", UIType::Menu},
                                      {"Dialog", UIType::Dialog}});
    types.add_component<UICamera>("UICamera");
    types.add_component<UIFollowTarget>("UIFollowTarget");
    types.add_component<StoryDialog>("StoryDialog");
    types.add_component<EventTriggerListener>("EventTriggerListener");
    // BaseList can be used directly as well as derived from, because its virtual methods all have
    // bodies.
    types.add_component<BaseList>("BaseList");
    types.add_component<ListItemManager>("ListItemManager");
    types.add_component<CommonBackButton>("CommonBackButton");
    types.add_component<CommonUIButton>("CommonUIButton");
    types.add_component<GeneralButton>("GeneralButton");
    types.add_component<GeneralDialogBack>("GeneralDialogBack");
    types.add_component<TipDialog>("TipDialog");
    types.add_component<Tip>("Tip");
    types.add_component<StoryShow>("StoryShow");
    types.add_component<CommonTipDialog>("CommonTipDialog");
    types.add_component<TipItem>("TipItem");
    // The name is a separate string and does not follow a renamed class. It matches the class's
    // own spelling, and whatever looks the component up by name has to use that spelling too.
    types.add_component<TypWriterEffect>("TypWriterEffect");
    types.add_component<BlackScreenFade>("BlackScreenFade");
    types.add_component<InternalADUtils>("InternalADUtils");
    types.add_component<ShowFloatAds>("ShowFloatAds");
    types.add_component<ShowNativeAds>("ShowNativeAds");
}

}  // namespace UI
