#pragma once

#include <memory>
#include <string>

#include "engine/draw/draw_list.h"
#include "engine/machine/machine.h"
#include "platform/render/free_type_font.h"
#include "platform/render/render_stats.h"

namespace boltyard {

class FlatPass;
class MeshPass;

/// Draws frames into the default framebuffer of a GL ES 3.0 context, which must be current from the
/// renderer's construction to its destruction. That framebuffer needs 8 bits a colour and the size of
/// `DrawList::WindowSize`. Ask for no depth, stencil or samples: meshes have a target of their own.
class GlRenderer {
public:
    /// Throws std::runtime_error when the context cannot run the shaders.
    GlRenderer(IFiles& files, FreeTypeFont& font);
    ~GlRenderer();

    void Draw(const DrawList& frame);
    /// Waits until GL has drawn the frame, which otherwise may go on after `Draw` returns.
    void Finish() const;
    /// Saves the frame just drawn; call it before the buffers are swapped. Throws std::runtime_error.
    void SavePng(const std::string& path) const;
    /// Of the last frame.
    RenderStats Stats() const { return _stats; }

private:
    RenderStats _stats;
    glm::ivec2 _size{0};
    std::unique_ptr<FlatPass> _flatPass;
    /// Made by the first frame that shows a mesh.
    std::unique_ptr<MeshPass> _meshPass;
};

}  // namespace boltyard
