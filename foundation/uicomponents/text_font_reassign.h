#pragma once
// Assigns a text's font from a resource path at creation, and refreshes the
// texts of a subtree after a font texture was rebuilt.
#include <functional>
#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace KorviPlugin::UI {

class TextFontReassign : public engine::Component {
public:
    // When set, fonts come from here instead of the resources.
    static std::function<std::shared_ptr<engine::ui::Font>(const std::string& fontPath)> onFontReq;
    std::string fontPath;
    engine::Handle<engine::ui::Text> text;  // own text when not set

    void ReAssign();
    // Tells the text its font texture changed when it uses exactly that font.
    void UpdateFont(const engine::ui::Font& font);
    static void describe(engine::TypeBuilder<TextFontReassign>& t);

protected:
    void on_create() override { ReAssign(); }
};

class TextFontFix : public engine::Component {
protected:
    void on_create() override;
    void on_destroy() override;

private:
    engine::ListenerToken token_;
};

}  // namespace KorviPlugin::UI
