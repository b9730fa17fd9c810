#pragma once
// The palette's look for a kind of object (engine/render/palette.h) as a
// component: when created it gives its object's MeshRenderer (added when there
// is none) the kind's primitive and colour, where the renderer has no mesh or
// no material of its own, and multiplies the object's scale by the kind's.
// Objects of a kind share one material (copy-on-write, as renderers do).
#include "engine/render/palette.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class PaletteLook : public Component {
public:
    PaletteKind kind = PaletteKind::Obstacle;

    static void describe(TypeBuilder<PaletteLook>& t);

protected:
    void on_create() override;
};

}  // namespace engine
