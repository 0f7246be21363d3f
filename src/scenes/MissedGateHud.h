#pragma once
// The race screen's missed-gate message: "MISSED GATE — go back" across the upper middle of the
// view, for as long as the gate to reach next lies behind a rider who rode past it.
namespace vd {

class Transform;

void buildMissedGateMessage(Transform& canvas);

} // namespace vd
