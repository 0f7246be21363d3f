/*
 * Builds a GLSL program from two sources and uploads uniforms to it by name. Construction compiles
 * both stages, fixes the attribute slots and links, throwing with the driver's log if a step
 * fails. Each setter goes through the location cache and then writes to whichever program is
 * current, so use() has to come before set().
 */
#include "platform/render/GlProgram.h"

#include "platform/render/GlContext.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace vd::gl {
namespace {

GLuint compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' does not compile: " + log);
    }
    return shader;
}

} // namespace

Program::Program(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    // Attribute slots take effect at link time, so they are bound before glLinkProgram; vertex
    // arrays can then use 0 to 3 with every program built here.
    glBindAttribLocation(id_, 0, "aPosition");
    glBindAttribLocation(id_, 1, "aNormal");
    glBindAttribLocation(id_, 2, "aColor");
    glBindAttribLocation(id_, 3, "aUv");
    glLinkProgram(id_);
    // GL keeps an attached shader until its program is deleted, so this only gives up our hold on
    // the two names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        throw std::runtime_error("shader '" + name + "' does not link: " + log);
    }
}

Program::~Program() {
    if (id_ && contextAlive()) glDeleteProgram(id_);
}

// Zeroing the source's id leaves one owner, so the program is not deleted twice.
Program::Program(Program&& other) noexcept : id_(other.id_), locations_(std::move(other.locations_)) { other.id_ = 0; }

// After the swap the source holds this object's former program and frees it when destroyed.
Program& Program::operator=(Program&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(locations_, other.locations_);
    return *this;
}

void Program::use() const { glUseProgram(id_); }

int Program::uniform(const char* name) const {
    auto it = locations_.find(std::string_view(name));
    // A name the program lacks is cached too, as -1, which the glUniform calls silently ignore.
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

void Program::set(const char* name, int value) const { glUniform1i(uniform(name), value); }
void Program::set(const char* name, float value) const { glUniform1f(uniform(name), value); }
void Program::set(const char* name, const glm::vec2& v) const { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
void Program::set(const char* name, const glm::vec3& v) const { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void Program::set(const char* name, const glm::vec4& v) const { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void Program::set(const char* name, const glm::mat3& m) const {
    glUniformMatrix3fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Program::set(const char* name, const glm::mat4& m) const {
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace vd::gl
