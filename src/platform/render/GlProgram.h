#pragma once
// A linked GLSL program with its uniform locations looked up once. Internal to the renderer.
#include "platform/core/NameMap.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace vd::gl {

class Program {
public:
    Program() = default;
    // Compiles and links; throws std::runtime_error with the driver's log on failure (a shader
    // fault is a programming error, found by the first render test).
    Program(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~Program();
    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    int uniform(const char* name) const;
    void set(const char* name, int value) const;
    void set(const char* name, float value) const;
    void set(const char* name, const glm::vec2& value) const;
    void set(const char* name, const glm::vec3& value) const;
    void set(const char* name, const glm::vec4& value) const;
    void set(const char* name, const glm::mat3& value) const;
    void set(const char* name, const glm::mat4& value) const;

private:
    std::uint32_t id_ = 0;
    mutable NameMap<int> locations_; // no string is made for a name already known
};

} // namespace vd::gl
