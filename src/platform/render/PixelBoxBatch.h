#pragma once
// Draws boxes of whole pixels as one batch of triangles, with a program whose vertex stage is
// shaders::kPixelBoxVertex: one draw however many boxes (a draw apiece costs a software
// rasteriser far more than the triangles do).
#include "platform/render/CoveredPixels.h"
#include "platform/render/GlProgram.h"
#include "platform/render/StreamBuffer.h"

#include <span>
#include <vector>

namespace vd::gl {

class PixelBoxBatch {
public:
    PixelBoxBatch();
    ~PixelBoxBatch();
    PixelBoxBatch(const PixelBoxBatch&) = delete;
    PixelBoxBatch& operator=(const PixelBoxBatch&) = delete;

    // Into the bound framebuffer, of `target` pixels.
    void draw(const Program& program, std::span<const PixelBox> boxes, glm::ivec2 target);

private:
    GLuint vao_ = 0;
    StreamBuffer corners_{GL_ARRAY_BUFFER};
    std::vector<glm::vec2> triangles_; // kept for its storage
};

} // namespace vd::gl
