#pragma once
// Puts the localized text of `Key` into the object's text element at creation.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/type_registry.h"

class TextLocalizedHelper : public engine::Component {
public:
    std::string Key;

    static void describe(engine::TypeBuilder<TextLocalizedHelper>& t) { t.field("Key", &TextLocalizedHelper::Key); }

protected:
    void on_create() override;
};
