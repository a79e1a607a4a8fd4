/*
 * Holds images in main memory as rows of four-byte pixels without padding, and ties SDL surfaces
 * to an owner that frees them.
 */
#pragma once

#include <SDL_surface.h>

#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

namespace boltyard {

/// Red, green, blue and alpha, premultiplied.
using Pixel = glm::u8vec4;

struct Bitmap {
    glm::ivec2 Size{0};
    /// Top row first.
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : Size(size), Pixels(size.x * size.y, Pixel(0)) {}

    // The caller keeps `y` within the height, as nothing checks it.
    Pixel* Row(int y) { return Pixels.data() + y * Size.x; }
};

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceOwner = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace boltyard
