#pragma once
// Shows or hides objects by the current language, decided once at creation.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_registry.h"
#include "foundation/localization/language.h"

namespace engine {
class Object;
}

class ShowByLang : public engine::Component {
public:
    std::vector<KorviPlugin::Localization::LanguageEnum> langs;
    // Show the targets when the language is listed (true) or when it is not (false).
    bool show = true;
    // Objects to switch; empty switches this component's own object.
    std::vector<engine::Handle<engine::Object>> Targets;

    static void describe(engine::TypeBuilder<ShowByLang>& t) {
        t.field("langs", &ShowByLang::langs).field("show", &ShowByLang::show).field("Targets", &ShowByLang::Targets);
    }

protected:
    void on_create() override;
};
