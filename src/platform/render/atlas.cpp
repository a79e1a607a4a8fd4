#include "platform/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

namespace boltyard {
namespace {

/// 8 MiB, which holds the loading screen, the map and the window that opens over it: allocating it later
/// costs that window's first frame as much as all its pictures.
constexpr glm::ivec2 kFirstSize{2048, 1024};
constexpr int kLargestSide = 4096;
constexpr int kShelfStep = 8;
/// Filling up this often without a frame's rest means that what is on screen does not fit.
constexpr int kOverflowsBeforeGrowing = 3;
/// Of rasterised images, including those in the texture: room for all that a few windows show.
constexpr std::size_t kKeptBytes = 24 << 20;

std::size_t BytesOf(const AtlasImage& image) { return image.Pixels.Pixels.size() * sizeof(Pixel); }

/// Runs `work(0)` to `work(count - 1)`, on as many threads as help.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr unsigned kMostThreads = 8;
    const std::size_t threads =
        std::min<std::size_t>({count, std::thread::hardware_concurrency(), kMostThreads});
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index; (index = next++) < count;) work(index);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(takeTurns);
    takeTurns();
}

}  // namespace

int RasterSize(float pixels) {
    constexpr float kSmallest = 16;
    constexpr float kLarge = 362;
    constexpr float kMostExtra = 40;
    const float wanted = std::max(kSmallest, pixels + std::min(pixels * 0.4f, kMostExtra));
    // Steps are half a doubling apart. A large image takes the nearest: one too many costs it much room.
    const float step = std::log2(wanted) * 2;
    const float size = std::exp2((wanted > kLarge ? std::round(step) : std::ceil(step)) / 2);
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
    ForgetOldImages();
}

bool Atlas::Lacks(const AtlasKey& key) const {
    return !_entries.contains(key) && !_kept.contains(key) &&
           std::ranges::none_of(_requested, [&](const Requested& requested) { return requested.Key == key; });
}

void Atlas::Request(const AtlasKey& key, std::function<AtlasImage()> rasterize) {
    _requested.push_back({key, std::move(rasterize)});
}

void Atlas::RasterizeRequested() {
    // The largest go first, so that no thread is left with one at the end.
    std::ranges::sort(_requested, std::greater(),
                      [](const Requested& requested) { return requested.Key.Size; });
    RunSideBySide(_requested.size(), [this](std::size_t index) {
        Requested& requested = _requested[index];
        requested.Image = requested.Rasterize();
    });
    for (Requested& requested : _requested) Keep(requested.Key, std::move(requested.Image));
    _requested.clear();
}

Atlas::KeptImages::iterator Atlas::Keep(const AtlasKey& key, AtlasImage image) {
    const auto [kept, isNew] = _kept.try_emplace(key);
    if (!isNew) _keptBytes -= BytesOf(kept->second.Image);
    _keptBytes += BytesOf(image);
    kept->second = {std::move(image), _starts};
    return kept;
}

void Atlas::ForgetOldImages() {
    if (_keptBytes <= kKeptBytes) return;
    std::vector<KeptImages::iterator> old;
    for (auto kept = _kept.begin(); kept != _kept.end(); ++kept)
        if (kept->second.Start < _starts) old.push_back(kept);
    std::ranges::sort(old, {}, [](KeptImages::iterator kept) { return kept->second.Start; });
    for (const KeptImages::iterator kept : old) {
        if (_keptBytes <= kKeptBytes) break;
        _keptBytes -= BytesOf(kept->second.Image);
        _kept.erase(kept);
    }
}

AtlasEntry Atlas::Insert(const AtlasKey& key, KeptImage& kept) {
    const AtlasImage& image = kept.Image;
    if (image.Pixels.Pixels.empty()) return _entries[key] = {};
    std::optional<Rect> texels = Store(image.Pixels);
    if (!texels) {
        _batch.Flush();
        _hasOverflowed = true;
        if (++_overflowsInARow >= kOverflowsBeforeGrowing) Grow();
        Clear();
        texels = Store(image.Pixels);
    }
    kept.Start = _starts;
    return _entries[key] = texels ? AtlasEntry{*texels, image.Extent} : AtlasEntry{};
}

std::optional<Rect> Atlas::Store(const Bitmap& bitmap) {
    const std::optional<glm::ivec2> corner = Reserve(bitmap.Size);
    if (!corner) return std::nullopt;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, bitmap.Size.x, bitmap.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return Rect{*corner, *corner + bitmap.Size};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves)
        if (shelf.Size.x >= size.x && shelf.Size.y >= size.y && (!lowest || shelf.Size.y < lowest->Size.y))
            lowest = &shelf;
    if (!lowest) return std::nullopt;

    // A shelf that is much too high for the image is split into two.
    const Shelf whole = *lowest;
    const int snug = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int height = whole.Size.y > snug * 3 / 2 ? snug : whole.Size.y;
    *lowest = {whole.Corner + glm::ivec2(size.x, 0), {whole.Size.x - size.x, height}};
    if (height < whole.Size.y)
        _shelves.push_back({whole.Corner + glm::ivec2(0, height), whole.Size - glm::ivec2(0, height)});
    return whole.Corner;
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
    ++_starts;
    _entries.clear();
    _shelves = {{{0, 0}, _size}};
    Bitmap white(kWhiteTexel * 2.f);
    std::ranges::fill(white.Pixels, Pixel(255));
    Store(white);
}

}  // namespace boltyard
