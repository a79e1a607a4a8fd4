#include "platform/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace boltyard {
namespace {

/// Enough for the first screens; it doubles the first time that it fills up.
constexpr glm::ivec2 kFirstSize{1024, 1024};
constexpr int kLargestSide = 4096;
/// Filling up this often without a frame's rest means that what is on screen does not fit.
constexpr int kOverflowsBeforeGrowing = 3;

}  // namespace

int RasterSize(float pixels) {
    constexpr float kSmallest = 16;
    constexpr float kMostExtra = 40;
    const float wanted = std::max(kSmallest, pixels + std::min(pixels * 0.4f, kMostExtra));
    // Large images take finer steps: a step too many costs them more room.
    const float stepsPerDoubling = wanted > 256 ? 4 : 2;
    const float size = std::exp2(std::ceil(std::log2(wanted) * stepsPerDoubling) / stepsPerDoubling);
    return int(std::min(float(kMaxRasterSize), std::round(size)));
}

Atlas::Atlas(FlatBatch& batch) : _batch(batch) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    Allocate(kFirstSize);
    Clear();
}

void Atlas::BeginFrame() {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (!std::exchange(_hasOverflowed, false)) _overflowsInARow = 0;
}

AtlasEntry Atlas::Insert(const AtlasKey& key, const AtlasImage& image) {
    if (image.Pixels.Pixels.empty()) return _entries[key] = {};
    std::optional<Rect> texels = Store(image.Pixels);
    if (!texels) {
        _batch.Flush();
        _hasOverflowed = true;
        if (++_overflowsInARow >= kOverflowsBeforeGrowing || _size == kFirstSize) Grow();
        Clear();
        texels = Store(image.Pixels);
    }
    return _entries[key] = texels ? AtlasEntry{*texels, image.Extent} : AtlasEntry{};
}

std::optional<Rect> Atlas::Store(const Bitmap& bitmap) {
    Shelf* shelf = FindShelf(bitmap.Size);
    if (!shelf) return std::nullopt;
    const glm::ivec2 corner{shelf->Used, shelf->Top};
    shelf->Used += bitmap.Size.x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.Size.x, bitmap.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return Rect{corner, corner + bitmap.Size};
}

Atlas::Shelf* Atlas::FindShelf(glm::ivec2 size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves)
        if (shelf.Height >= size.y && shelf.Used + size.x <= _size.x &&
            (!lowest || shelf.Height < lowest->Height))
            lowest = &shelf;
    if (lowest && lowest->Height <= size.y * 3 / 2 + 8) return lowest;

    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    const int height = (size.y + 7) / 8 * 8;
    if (top + height > _size.y || size.x > _size.x) return lowest;
    return &_shelves.emplace_back(Shelf{top, height, 0});
}

void Atlas::Grow() {
    _overflowsInARow = 0;
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    const glm::ivec2 doubled = _size * (_size.y < _size.x ? glm::ivec2(1, 2) : glm::ivec2(2, 1));
    if (doubled.x <= std::min(limit, kLargestSide)) Allocate(doubled);
}

void Atlas::Allocate(glm::ivec2 size) {
    _size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    _batch.SetAtlasSize(size);
}

void Atlas::Clear() {
    _entries.clear();
    _shelves.clear();
    Bitmap white(kWhiteTexel * 2.f);
    std::ranges::fill(white.Pixels, Pixel(255));
    Store(white);
}

}  // namespace boltyard
