/*
 * Builds shader programs from a pair of sources and points vertex inputs at the array buffer bound
 * at the time. A program is either linked or not constructed at all: compile errors are not
 * checked on their own, but their logs are kept and reported if the link fails.
 */
#include "platform/render/gl_objects.h"

#include <stdexcept>
#include <string>

namespace boltyard {
namespace {

/// Returns the compiler's log.
std::string AttachShader(GLuint program, GLenum stage, const char* source) {
    // GLSL ES wants the version line before anything else, so the shared head goes in as the first
    // string.
    const char* parts[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // While attached, the shader is only marked; it goes when the program does.
    glDeleteShader(shader);
    return log;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : _name(glCreateProgram()) {
    std::string log = AttachShader(_name, GL_VERTEX_SHADER, vertexSource);
    log += AttachShader(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;

    char linkLog[512] = "";
    glGetProgramInfoLog(_name, sizeof linkLog, nullptr, linkLog);
    // The destructor does not run for a constructor that throws.
    glDeleteProgram(_name);
    throw std::runtime_error("cannot build a GL ES 3.0 shader: " + log + linkLog);
}

void SetFloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace boltyard
