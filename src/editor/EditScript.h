#pragma once
// The editor's commands as lines of a script (`vardune edit FILE --script S`), so that making a
// level is scripted and tested like the menus. One command a line, `#` comments:
//   name TEXT                         mission untimed|timed|survival SECONDS [TEXT]
//   grid METRES                       snap what is placed and moved to this grid (0: off)
//   place start X Y Z [yaw D]
//   place track KIND (X Y Z | after) size W H L [yaw D] [surface S]   ("after": at the end of the last piece)
//   place gate X Y Z [yaw D] [width W] [at I]
//   place coin X Y Z                  place healthKit X Y Z [heal H]
//   place fallZone X Y Z size W H L [yaw D]
//   place prop KIND X Y Z [yaw D] [solid true|false]                  place hazard X Y Z [yaw D]
//   move REF X Y Z   rotate REF D   resize REF W [H L]   delete REF   (REF: start, or KIND INDEX from 0)
//   laps COUNT|off   undo [N]   redo [N]   validate   save [NAME]   test-ride [SECONDS]
// The first line that fails says why ("S:LINE: why") and ends the script.
#include "editor/LevelDocument.h"

#include <iosfwd>
#include <string>

namespace vd {

class Words;

class EditScript {
public:
    // `defaultName` names the level when saved without a name.
    EditScript(LevelDocument& document, std::string defaultName, std::ostream& out);

    // Runs one line; returns an empty text, or why the line failed.
    std::string run(const std::string& line);

private:
    std::string place(Words& words);
    std::string save(Words& words);
    std::string testRide(Words& words);
    std::string steps(Words& words, bool (LevelDocument::*step)(), const char* what);

    LevelDocument& document_;
    std::string defaultName_;
    std::ostream& out_;
};

// Runs the script file `scriptPath` on `document`: 0 when every line ran, 1 when one failed, 2
// when the script cannot be read. Messages go to `err`, what the commands print to `out`.
int runEditScript(LevelDocument& document, const std::string& defaultName, const std::string& scriptPath, std::ostream& out, std::ostream& err);

} // namespace vd
