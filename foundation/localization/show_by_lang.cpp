/*
 * Checks whether the current language is in `langs`, inverts the answer when `show` is false, and
 * sets the targets active or inactive accordingly.
 */
#include "foundation/localization/show_by_lang.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "foundation/localization/localization.h"

void ShowByLang::on_create() {
    using KorviPlugin::Localization::Localization;
    const bool found = std::find(langs.begin(), langs.end(), Localization::Language()) != langs.end();
    const bool visible = show ? found : !found;
    if (Targets.empty()) {
        object().set_active(visible);
        return;
    }
    // Handles that resolve to null are skipped.
    for (auto& target : Targets)
        if (engine::Object* o = target.get()) o->set_active(visible);
}
