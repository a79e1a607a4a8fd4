#pragma once

#include "engine/core/math.h"
#include "platform/render/gl_objects.h"

namespace boltyard {

/// The multisampled colour and depth that meshes are drawn into, so that flat shapes pay for neither.
class SceneTarget {
public:
    /// Binds and clears the target.
    void Begin(glm::ivec2 size);
    /// Copies the smoothed picture to the default framebuffer, and binds that.
    void End();

private:
    void Resize(glm::ivec2 size);

    glm::ivec2 _size{0};
    GlFramebuffer _sampled;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _sampledDepth;
    /// Samples resolve only into their own format, which the default framebuffer need not have.
    GlFramebuffer _resolved;
    GlRenderbuffer _resolvedColor;
};

}  // namespace boltyard
