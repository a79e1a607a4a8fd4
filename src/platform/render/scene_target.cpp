/*
 * Gives meshes a multisampled target and brings the result to the default framebuffer in two
 * copies: one that resolves the samples, one that may change the format. Each frame calls `Begin`,
 * draws, then calls `End`; storage is remade only when the size changes.
 */
#include "platform/render/scene_target.h"

namespace boltyard {
namespace {

/// Every GL ES 3.0 driver offers this many.
constexpr int kSamples = 4;

// Works on the framebuffer that is bound, so the caller binds it first. Zero samples give plain
// storage.
void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Blit(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void SceneTarget::Begin(glm::ivec2 size) {
    if (size != _size) Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    // `glClear` obeys the depth mask, so with writing off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::End() {
    Blit(_sampled, _resolved, _size);
    Blit(_resolved, 0, _size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::Resize(glm::ivec2 size) {
    _size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
    Attach(GL_COLOR_ATTACHMENT0, _sampledColor, GL_RGBA8, kSamples, size);
    Attach(GL_DEPTH_ATTACHMENT, _sampledDepth, GL_DEPTH_COMPONENT24, kSamples, size);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    Attach(GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGBA8, 0, size);
}

}  // namespace boltyard
