#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace boltyard {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
public:
    /// The sources leave out the version and precision lines. Throws std::runtime_error with the driver's
    /// log.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Binds `buffer` to `target` and replaces its contents.
template <class Items>
void Upload(GLenum target, const GlBuffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(items[0]), items.data(), usage);
}

/// Feeds a shader input with `count` floats from each record of the bound array buffer. With a `divisor` of 1
/// there is a record for each instance instead of each vertex.
void SetFloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset,
                       GLuint divisor = 0);

inline void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace boltyard
