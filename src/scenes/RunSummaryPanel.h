#pragma once
// The results panel's rows under the coins line: the finishing and best times, then what the run
// paid (gold, with the coins' part, and cash), wired to the screen's RunSummary.
namespace vd {

class GameObject;
class Transform;

// `panel` is the results' box; `screen` carries the GameOverMenuManager the summary follows.
void buildRunSummary(Transform& panel, GameObject& screen);

} // namespace vd
