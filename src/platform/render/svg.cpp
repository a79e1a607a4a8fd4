#include "platform/render/svg.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

namespace boltyard {

std::optional<Svg> Svg::Parse(std::string text) {
    Svg svg;
    svg._text = std::move(text);
    // The loader tells a picture's size only by drawing it at that size, so the view box is tried first.
    const std::size_t viewBox = svg._text.find("viewBox=");
    if (viewBox == std::string::npos ||
        std::sscanf(&svg._text[viewBox], "viewBox=%*c%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &svg._size.x,
                    &svg._size.y) != 2) {
        const SurfaceOwner surface = svg.Load({0, 0});
        svg._size = surface ? Vec2(surface->w, surface->h) : Vec2(0);
    }
    if (svg._size.x > 0 && svg._size.y > 0) return svg;
    return std::nullopt;
}

Bitmap Svg::Rasterize(int longerSide) const {
    const SurfaceOwner surface = Load({longerSide, longerSide});
    if (!surface) return Bitmap();
    // The loader rounds its size up, which can add a row or a column that is all but empty.
    const glm::ivec2 exact = glm::round(_size * (longerSide / std::max(_size.x, _size.y)));
    Bitmap bitmap(glm::min(glm::max(exact, 1), glm::ivec2(surface->w, surface->h)));
    for (int y = 0; y < bitmap.Size.y; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + bitmap.Size.x, bitmap.Row(y), [](Pixel straight) {
            const auto scaled = [&](int part) { return (part * straight.a + 127) / 255; };
            return Pixel(scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a);
        });
    }
    return bitmap;
}

SurfaceOwner Svg::Load(glm::ivec2 size) const {
    SDL_RWops* source = SDL_RWFromConstMem(_text.data(), _text.size());
    if (!source) return nullptr;
    SurfaceOwner surface(IMG_LoadSizedSVG_RW(source, size.x, size.y));
    SDL_RWclose(source);
    return surface;
}

}  // namespace boltyard
