#pragma once
// A raw image that can return to its original size after stretching.
#include "engine/ui/image.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class RawImagePot : public engine::ui::RawImage {
public:
    engine::Vector2 OriginSize{100, 100};
    // The rectangle stops stretching with its parent and takes OriginSize.
    void SetOriginSize();
    static void describe(engine::TypeBuilder<RawImagePot>& t);
};
