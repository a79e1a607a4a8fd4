#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "platform/render/bitmap.h"

namespace boltyard {

/// A picture's source text.
class Svg {
public:
    /// Empty when the text is not a picture.
    static std::optional<Svg> Parse(std::string text);

    /// In the picture's own units.
    Vec2 Size() const { return _size; }
    /// The picture in its own proportions; the bitmap is empty when it cannot be drawn.
    Bitmap Rasterize(int longerSide) const;

private:
    SurfaceOwner Load(glm::ivec2 size) const;

    std::string _text;
    Vec2 _size{0};
};

}  // namespace boltyard
