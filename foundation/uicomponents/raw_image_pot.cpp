#include "foundation/uicomponents/raw_image_pot.h"

void RawImagePot::SetOriginSize() {
    engine::ui::RectTransform& rt = rect_transform();
    rt.set_anchor_max(rt.anchor_min());
    rt.set_size_delta(OriginSize);
}
