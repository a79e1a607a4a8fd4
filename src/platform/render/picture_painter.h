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

    /// Asks the atlas for a picture that the frame will paint, before any is painted.
    void Request(const PictureShape& picture, const Affine& toPixels);
    void Paint(const PictureShape& picture, const Affine& toPixels);

private:
    struct Source {
        std::uint32_t Id;
        std::optional<Svg> Picture;
    };
    /// What a picture needs from the atlas.
    struct Need {
        Source* From;
        AtlasKey Key;
        /// In the shape's units, of the part that must be sharp.
        Vec2 DetailSize;
    };
    /// Empty when nothing of the picture shows.
    std::optional<Need> NeedOf(const PictureShape& picture, const Affine& toPixels);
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
