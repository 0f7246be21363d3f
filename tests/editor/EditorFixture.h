#pragma once
// Small levels made in the editor for its tests.
#include "editor/LevelDocument.h"

#include <gtest/gtest.h>

namespace vd::test {

inline TrackPiece trackPiece(TrackPiece::Kind kind, glm::vec3 position, glm::vec3 size, float yaw = 0.0f) {
    return {kind, position, size, yaw, {}};
}

inline LevelCheckpoint gateAt(glm::vec3 position, float width = 8.0f) { return {{position, 0.0f}, width}; }

// A straight that keeps every rule: the start at the origin, 100 m of ground, two gates.
inline LevelDocument straightLevel() {
    LevelDocument doc = LevelDocument::blank("straight");
    EXPECT_EQ(doc.placeTrack(trackPiece(TrackPiece::Kind::Ground, {0, 0, 40}, {12, 1, 100}), false), "");
    EXPECT_EQ(doc.placeGate(gateAt({0, 0, 20}), std::nullopt), "");
    EXPECT_EQ(doc.placeGate(gateAt({0, 0, 60}), std::nullopt), "");
    EXPECT_TRUE(doc.publishable()) << doc.findings().front();
    return doc;
}

} // namespace vd::test
