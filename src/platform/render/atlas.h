#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/flat_batch.h"

namespace boltyard {

/// The longest side that a bitmap in the atlas may have.
inline constexpr int kMaxRasterSize = 1000;

/// The size at which to rasterise something that shows `pixels` large. Sizes come in steps, so that a scale
/// tween needs only a few, and mostly lie above the size shown, which keeps it sharp at any position and
/// angle.
int RasterSize(float pixels);

/// A rasterised picture or glyph.
struct AtlasImage {
    Bitmap Pixels;
    /// Where the bitmap lies, in units that its painter chooses.
    Rect Extent;
};

struct AtlasEntry {
    Rect Texels;
    Rect Extent;
};

/// Tells apart the images in the atlas.
struct AtlasKey {
    enum class Kind { Glyph, Picture } Source;
    std::uint32_t Id;
    int Size;
    /// The outline's width or the greyness.
    int Variant;

    bool operator==(const AtlasKey&) const = default;
};

/// The one texture that holds pictures and glyphs. When it is full it starts afresh, and it grows only when a
/// single frame does not fit. It keeps the images that it dropped, up to a budget, so that
/// starting afresh costs uploads and no rasterising.
class Atlas {
public:
    /// `batch` is flushed before any image that it may refer to is dropped.
    explicit Atlas(FlatBatch& batch);

    void BeginFrame();

    /// Calls `rasterize` for an `AtlasImage` when the image is neither there nor kept. The entry holds until
    /// the next call.
    template <class Rasterize>
    AtlasEntry Find(const AtlasKey& key, Rasterize&& rasterize) {
        if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
        auto kept = _kept.find(key);
        if (kept == _kept.end()) kept = Keep(key, rasterize());
        return Insert(key, kept->second);
    }

    /// Whether the image is neither there, nor kept, nor requested.
    bool Lacks(const AtlasKey& key) const;
    /// Has `rasterize` run by `RasterizeRequested`, on any thread, for an image that the frame lacks.
    void Request(const AtlasKey& key, std::function<AtlasImage()> rasterize);
    /// Rasterises what was requested side by side. Call it before the first `Find` of the frame.
    void RasterizeRequested();

private:
    struct Hash {
        std::size_t operator()(const AtlasKey& key) const {
            return ((std::size_t(key.Id) * 1021 + key.Size) * 251 + key.Variant) * 2 + int(key.Source);
        }
    };
    /// Free room, which is filled from the left.
    struct Shelf {
        glm::ivec2 Corner;
        glm::ivec2 Size;
    };
    struct KeptImage {
        AtlasImage Image;
        /// The last start of the atlas since which it has been in the texture: only those of earlier starts
        /// can go.
        int Start = 0;
    };
    using KeptImages = std::unordered_map<AtlasKey, KeptImage, Hash>;
    struct Requested {
        AtlasKey Key;
        std::function<AtlasImage()> Rasterize;
        AtlasImage Image;
    };

    KeptImages::iterator Keep(const AtlasKey& key, AtlasImage image);
    /// Lets go of the images that have been out of the texture longest, while the kept ones are over budget.
    void ForgetOldImages();
    AtlasEntry Insert(const AtlasKey& key, KeptImage& kept);
    std::optional<Rect> Store(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void Grow();
    void Allocate(glm::ivec2 size);
    void Clear();

    FlatBatch& _batch;
    GlTexture _texture;
    glm::ivec2 _size{0};
    std::vector<Shelf> _shelves;
    std::unordered_map<AtlasKey, AtlasEntry, Hash> _entries;
    KeptImages _kept;
    std::vector<Requested> _requested;
    std::size_t _keptBytes = 0;
    /// How often the atlas has started afresh.
    int _starts = 0;
    /// How many of this frame and the frames just before it found the atlas full.
    int _overflowsInARow = 0;
    bool _hasOverflowed = false;
};

}  // namespace boltyard
