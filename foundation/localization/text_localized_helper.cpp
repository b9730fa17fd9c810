/*
 * Looks up `Key` once and writes the result to the object's Text component, logging an error when
 * it has none.
 */
#include "foundation/localization/text_localized_helper.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/localization/localized_util.h"

void TextLocalizedHelper::on_create() {
    if (auto* text = get_component<engine::ui::Text>()) text->set_text(LocalizedUtil::ToLocalized(Key));
    else engine::log::error("没有找到Text组件");
}
