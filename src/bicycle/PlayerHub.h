#pragma once
// The player's control hub is the controlHub on the scene object "gameScenario". Player-side
// components look it up when they are set up; AI-side ones keep the hub their template gave them.
#include "bicycle/controlHub.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

#include <string_view>

namespace vd {

inline constexpr const char* kPlayerHubObjectName = "gameScenario";

// Fills both references from "gameScenario". Without that object (or its hub) it logs a warning
// naming `who` and leaves them empty; returns whether a hub was found.
bool linkPlayerHub(ObjectRef<GameObject>& ctrlHub, ObjectRef<controlHub>& outsideControls, std::string_view who);

} // namespace vd
