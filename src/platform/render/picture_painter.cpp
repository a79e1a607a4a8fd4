/*
 * Draws SVG pictures from a shared atlas into a batch of flat geometry. `Request` can first hand
 * the atlas a job that rasterizes a picture; `Paint` then finds its texels and adds quads or
 * triangles. Both take their atlas key from `NeedOf`, so for the same shape and transform they ask
 * for the same image. Sources are parsed on first use and kept by name, failures included, so a
 * bad picture is neither read nor logged again.
 */
#include "platform/render/picture_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace boltyard {
namespace {

// The weights add up to 256, so white stays 255, while pure red becomes 255 * 77 / 256 = 76. The
// colours arrive already multiplied by alpha, and a weighted mean of them cannot exceed that
// alpha.
void MakeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.Pixels)
        pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256;
}

/// Shape units to one unit of the SVG, for the parts of the picture that must be sharp.
float DetailScale(const PictureShape& picture, Vec2 svgSize) {
    // `Svg::Parse` refuses a picture without a positive size, so this does not divide by zero.
    const Vec2 stretch = picture.Area.Size() / svgSize;
    switch (picture.Fit) {
        // A 50 by 50 picture in an area of 200 by 100 stretches by 4 and 2. The smaller, 2, lets
        // all of it fit.
        case PictureFit::Contain: return std::min(stretch.x, stretch.y);
        // The geometric mean is a compromise between the axes: stretches of 4 and 1 give 2.
        case PictureFit::Stretch: return std::sqrt(stretch.x * stretch.y);
        // The corners of a sliced picture are drawn at one shape unit to one SVG unit, however
        // large the area is.
        case PictureFit::Sliced: break;
    }
    return 1;
}

/// The picture as its key in the atlas asks: the size is that of the longer side, and the variant tells
/// whether it is grey.
AtlasImage Rasterize(const Svg& picture, const AtlasKey& key) {
    Bitmap bitmap = picture.Rasterize(key.Size);
    if (key.Variant) MakeGrey(bitmap);
    return AtlasImage{std::move(bitmap)};
}

}  // namespace

// The cheap tests come first, so a picture that is hidden or outside the clip does not have its
// file read. The returned `From` points into `_sources`, whose elements keep their address when
// the map grows.
std::optional<PicturePainter::Need> PicturePainter::NeedOf(const PictureShape& picture,
                                                           const Affine& toPixels) {
    if (picture.Name.empty() || picture.Area.IsEmpty() || picture.Tint.A <= 0 || picture.RadialFill <= 0 ||
        !PixelBounds(picture.Area, toPixels).Overlaps(_batch.Clip()))
        return std::nullopt;
    Source& source = FindSource(picture.Name);
    if (!source.Picture) return std::nullopt;

    const Vec2 svgSize = source.Picture->Size();
    const Vec2 detailSize = svgSize * DetailScale(picture, svgSize);
    const Vec2 pixels = detailSize * PixelScale(toPixels);
    const int size = RasterSize(std::max(pixels.x, pixels.y));
    return Need{&source, {AtlasKey::Kind::Picture, source.Id, size, picture.IsGrey}, detailSize};
}

void PicturePainter::Request(const PictureShape& picture, const Affine& toPixels) {
    const std::optional<Need> need = NeedOf(picture, toPixels);
    if (!need || !_atlas.Lacks(need->Key)) return;
    // The key is copied because `need` ends with this call. The picture is held by reference, as
    // it lives on in `_sources`.
    _atlas.Request(need->Key, [&svg = *need->From->Picture, key = need->Key] { return Rasterize(svg, key); });
}

void PicturePainter::Paint(const PictureShape& picture, const Affine& toPixels) {
    const std::optional<Need> need = NeedOf(picture, toPixels);
    if (!need) return;
    Source& source = *need->From;
    const AtlasEntry entry = _atlas.Find(need->Key, [&] { return Rasterize(*source.Picture, need->Key); });
    if (entry.Texels.IsEmpty()) {
        LogError("The picture {} cannot be drawn", picture.Name);
        // Without its picture the source makes `NeedOf` return empty, so the error is not logged
        // every frame. This drops the name for all sizes and for grey too.
        return source.Picture.reset();
    }

    // Staying half a texel inside keeps the filter off the neighbours in the atlas.
    const Rect texels = entry.Texels.Grown(-0.5f);
    const Rect area = picture.Fit == PictureFit::Contain
                          ? Rect::Around(picture.Area.Center(), need->DetailSize)
                          : picture.Area;
    // A partial fill comes before the fit: a sliced picture that is partly filled is painted
    // stretched over its area, without slices.
    if (picture.RadialFill < 1)
        PaintSector(picture, area, texels, toPixels);
    else if (picture.Fit == PictureFit::Sliced)
        PaintSliced(picture, source.Picture->Size(), texels, toPixels);
    else
        _batch.AddQuad(area, texels, toPixels, picture.Tint);
}

PicturePainter::Source& PicturePainter::FindSource(const Sprite& name) {
    const auto [entry, isNew] = _sources.try_emplace(name);
    Source& source = entry->second;
    if (!isNew) return source;

    // The new entry is already counted, so ids start at 1. They stay unique because entries are
    // never erased.
    source.Id = _sources.size();
    if (auto text = _files.ReadAsset("art/" + name + ".svg")) source.Picture = Svg::Parse(std::move(*text));
    if (!source.Picture) LogError("The picture {} is missing or unreadable", name);
    return source;
}

void PicturePainter::PaintSliced(const PictureShape& picture, Vec2 svgSize, const Rect& texels,
                                 const Affine& toPixels) {
    const Rect& area = picture.Area;
    // In an area too small for them, the corners shrink and keep their shape.
    const float border = std::min({picture.Border, area.Size().x / 2, area.Size().y / 2});
    // The share is taken from the full border even when the drawn one has shrunk, so a small
    // corner still shows its whole source. A border of 20 in a picture 100 wide takes a fifth of
    // the texels, and the cap of a half keeps the cuts from crossing.
    const Vec2 texelBorder = texels.Size() * glm::min(picture.Border / svgSize, 0.5f);
    const Vec2 cuts[] = {area.Min, area.Min + border, area.Max - border, area.Max};
    const Vec2 texelCuts[] = {texels.Min, texels.Min + texelBorder, texels.Max - texelBorder, texels.Max};
    // Texel rows run against the shape's y axis: row 0, at `area.Min`, takes the texels between
    // cuts 2 and 3.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            _batch.AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                           {{texelCuts[x].x, texelCuts[2 - y].y}, {texelCuts[x + 1].x, texelCuts[3 - y].y}},
                           toPixels, picture.Tint);
}

// Builds a fan of triangles around the centre, starting at +y and turning towards +x. A fill of
// 0.3 gives three: 0 to 0.125, 0.125 to 0.25, and 0.25 to 0.3.
void PicturePainter::PaintSector(const PictureShape& picture, const Rect& area, const Rect& texels,
                                 const Affine& toPixels) {
    static constexpr std::uint32_t kTriangle[] = {0, 1, 2};
    // `offset` runs from -1 to 1 across the area.
    const auto vertexAt = [&](Vec2 offset) {
        return FlatVertex{toPixels(area.Center() + offset * area.Size() / 2.f),
                          texels.Center() + Vec2(offset.x, -offset.y) * texels.Size() / 2.f,
                          Premultiplied(picture.Tint)};
    };
    const auto edgeAt = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
        // Dividing by the larger part pushes the point from the circle out to the square: at an
        // eighth of a turn (0.71, 0.71) becomes the corner (1, 1).
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Within an eighth of a turn the area's edge is straight.
    constexpr float kEighth = 0.125f;
    for (float turns = 0; turns < picture.RadialFill; turns += kEighth) {
        const FlatVertex corners[] = {vertexAt({0, 0}), edgeAt(turns),
                                      edgeAt(std::min(turns + kEighth, picture.RadialFill))};
        _batch.Add(corners, kTriangle);
    }
}

}  // namespace boltyard
