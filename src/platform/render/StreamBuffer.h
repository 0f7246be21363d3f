#pragma once
// A GL buffer refilled every frame. Its storage is kept and only grows: storage made anew each
// frame costs the driver fresh memory, and the first writes to it fault its pages in.
#include "platform/render/GlContext.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace vd::gl {

struct StreamBuffer {
    GLenum target;
    GLuint name = 0;
    GLsizeiptr capacity = 0; // bytes

    explicit StreamBuffer(GLenum bufferTarget) : target(bufferTarget) { glGenBuffers(1, &name); }
    ~StreamBuffer() {
        if (contextAlive()) glDeleteBuffers(1, &name);
    }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    void upload(const void* data, GLsizeiptr bytes) {
        glBindBuffer(target, name);
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity * 2);
            glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(target, 0, bytes, data);
    }
};

} // namespace vd::gl
