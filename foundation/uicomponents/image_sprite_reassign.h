#pragma once
// Assigns an image's sprite from a resource path (or a sprite of an atlas) at
// creation and whenever asked, so that each language can bring its own sprites.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace KorviPlugin::UI {

class ImageSpriteReassign : public engine::Component {
public:
    std::string atlasPath;  // empty: no atlas, spriteName is a resource path
    std::string spriteName;
    bool autoResize = false;
    engine::Handle<engine::ui::Image> image;  // own image when not set

    void ReAssign();
    static void describe(engine::TypeBuilder<ImageSpriteReassign>& t);

protected:
    void on_create() override { ReAssign(); }
};

}  // namespace KorviPlugin::UI
