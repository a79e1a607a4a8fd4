#pragma once

#include <optional>
#include <unordered_map>

#include "engine/machine/machine.h"
#include "platform/render/atlas.h"
#include "platform/render/svg.h"

namespace boltyard {

/// Draws the pictures of art/. One that is missing or unreadable is logged once and shows nothing.
class PicturePainter {
public:
    PicturePainter(IFiles& files, Atlas& atlas, FlatBatch& batch)
        : _files(files), _atlas(atlas), _batch(batch) {}

    void Paint(const PictureShape& picture, const Affine& toPixels);

private:
    struct Source {
        std::uint32_t Id;
        std::optional<Svg> Picture;
    };

    Source& FindSource(const Sprite& name);
    void PaintSliced(const PictureShape& picture, Vec2 svgSize, const Rect& texels, const Affine& toPixels);
    void PaintSector(const PictureShape& picture, const Rect& area, const Rect& texels,
                     const Affine& toPixels);

    IFiles& _files;
    Atlas& _atlas;
    FlatBatch& _batch;
    std::unordered_map<Sprite, Source> _sources;
};

}  // namespace boltyard
