#pragma once

#include "engine/ui/painter.h"

namespace boltyard {

/// Paints the map's road and the land beside it into `area`, with the start of the road at y = `originY`.
/// What stands at a place follows from the place alone, so the land is endless and the same at every visit.
void PaintCountryside(Painter& painter, const Rect& area, double originY);

}  // namespace boltyard
