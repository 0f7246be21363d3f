#pragma once
// A stunt mission's rules over the race's own: the clock counts down as in a timed mission, and
// its end is a win once the ride's score (with the combo still open) reaches the target and each
// named trick has been landed; riding through the finish before that is a loss. Stars are read on
// the score (StuntScore::stars).
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

#include <string>
#include <vector>

namespace vd {

class Level;
class Scene;
struct LevelData;

class StuntMission : public Component {
public:
    // Scene-set.
    ObjectRef<Level> level;
    int target = 0;                  // points
    std::vector<std::string> tricks; // each to be landed

protected:
    void start() override;
    void fixedUpdate() override;

private:
    bool met() const;
    bool judged_ = false;
};

// Adds the played level's stunt mission to the scene, when it is one.
void addStuntMission(Scene& scene, const LevelData* played);

} // namespace vd
