#pragma once
// The course as a line the riders are measured along: from the start marker through every gate of
// the checkpoint chain in riding order (a lap race's gates once a lap). A rider's place on it is
// kept by a leg index of its own that only moves to a neighbouring leg, so a course that comes
// back past itself (the laps of a circuit) never mistakes one lap for another.
#include <glm/vec3.hpp>
#include <vector>

namespace vd {

class CourseLine {
public:
    explicit CourseLine(std::vector<glm::vec3> points); // at least two
    float length() const { return arc_.back(); }        // m

    // m from the start to where a rider at `at` is along the line, seen from above; `leg` is the
    // rider's own index (0 at the start), moved on to the nearest of the legs beside it.
    float progress(glm::vec3 at, int& leg) const;

private:
    float along(glm::vec3 at, int leg) const;    // m along leg `leg`, 0 to its length
    float distance(glm::vec3 at, int leg) const; // m from the leg, seen from above

    std::vector<glm::vec3> points_;
    std::vector<float> arc_; // m from the start to point i
};

} // namespace vd
