/*
 * Turns a box or a picture into one shape for the painter; without a `BottomTint`, both gradient
 * ends are `Tint`.
 */
#include "engine/ui/graphics.h"

#include "engine/ui/painter.h"

namespace boltyard {

void Box::Paint(Painter& painter) const {
    painter.Draw(BoxShape{Extent(), Radius, Tint, BottomTint.value_or(Tint), Stroke});
}

void Image::Paint(Painter& painter) const {
    painter.Draw(PictureShape{Picture, Extent(), Tint, Fit, Border, RadialFill, IsGrey});
}

}  // namespace boltyard
