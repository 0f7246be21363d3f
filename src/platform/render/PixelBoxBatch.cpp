/*
 * Turns pixel boxes into a triangle list on the CPU and draws it in one call, handing the program
 * the target's size with it.
 */
#include "platform/render/PixelBoxBatch.h"

#include "platform/render/GlContext.h"

namespace vd::gl {

PixelBoxBatch::PixelBoxBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    // The attribute pointer records whichever buffer is bound here, so this bind must come before
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, corners_.name);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
}

PixelBoxBatch::~PixelBoxBatch() {
    if (contextAlive()) glDeleteVertexArrays(1, &vao_);
}

void PixelBoxBatch::draw(const Program& program, std::span<const PixelBox> boxes, glm::ivec2 target) {
    if (boxes.empty()) return;
    triangles_.clear();
    for (const PixelBox& box : boxes) {
        const glm::vec2 a(box.min), b(box.max);
        // Two triangles sharing the diagonal: a box from (2,3) to (5,7) gives (2,3) (5,3) (5,7),
        // then (2,3) (5,7) (2,7).
        triangles_.insert(triangles_.end(), {a, {b.x, a.y}, b, a, b, {a.x, b.y}});
    }
    program.use();
    program.set("uTarget", glm::vec2(target));
    glBindVertexArray(vao_);
    corners_.upload(triangles_.data(), static_cast<GLsizeiptr>(triangles_.size() * sizeof(glm::vec2)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size()));
}

} // namespace vd::gl
