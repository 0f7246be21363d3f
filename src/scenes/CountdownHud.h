#pragma once
// The start's countdown on the race screen: a light shade over the view and the big 3, 2, 1 and
// GO that the start shows one after another, each popping in large and settling.
namespace vd {

class ReadyToGO;
class Transform;

void buildCountdown(Transform& canvas, ReadyToGO& start);

} // namespace vd
