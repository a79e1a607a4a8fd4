#include "platform/render/gl_renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <stdexcept>

#include "platform/render/box_painter.h"
#include "platform/render/flat_pass.h"
#include "platform/render/mesh_pass.h"

namespace boltyard {
namespace {

/// The last shape that hides the whole window, or the end.
auto FindBackdrop(const DrawList& frame) {
    for (auto shape = frame.Shapes.end(); shape != frame.Shapes.begin();)
        if (HidesAllOf(*--shape, {Vec2(0), frame.WindowSize})) return shape;
    return frame.Shapes.end();
}

/// A software driver allocates and frees megabytes in every frame. Left alone, the allocator gives them back
/// to the system each time, and faulting them in again doubles the time of a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

GlRenderer::GlRenderer(IFiles& files, FreeTypeFont& font)
    : _flatPass(std::make_unique<FlatPass>(files, font, _stats)) {
    KeepFreedMemory();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Finish() const { glFinish(); }

void GlRenderer::Draw(const DrawList& frame) {
    _stats = {};
    _size = glm::round(frame.WindowSize);
    if (_size.x <= 0 || _size.y <= 0) return;
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_DITHER);
    // Colours are premultiplied throughout.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(frame.Background.R, frame.Background.G, frame.Background.B, 1);

    const auto backdrop = FindBackdrop(frame);
    const bool hasBackdrop = backdrop != frame.Shapes.end();
    if (hasBackdrop || frame.Meshes.empty()) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        if (!_meshPass) _meshPass = std::make_unique<MeshPass>(_stats);
        _meshPass->Draw(frame, _size);
    }
    if (_meshPass) _meshPass->ReleaseUnusedMeshes();
    _flatPass->Draw({hasBackdrop ? backdrop : frame.Shapes.begin(), frame.Shapes.end()}, _size);
}

void GlRenderer::SavePng(const std::string& path) const {
    if (_size.x <= 0 || _size.y <= 0) throw std::runtime_error("no frame has been drawn");
    Bitmap picture(_size);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // GL's rows run upwards.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(picture.Row(y), picture.Row(y) + _size.x, picture.Row(_size.y - 1 - y));

    const SurfaceOwner surface(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.Pixels.data(), _size.x, _size.y, 32, _size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace boltyard
