/*
 * Checks the table of quality levels and the rules for moving between them. A change of level can
 * be applied whole or with its expensive part held back, so the current settings may be a mix of
 * two levels, and a fixed level overrides later requests until it is freed. All of this is static
 * state, which the fixture puts back after each test.
 */
#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

namespace vd::test {
namespace {

class QualitySettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Freed first: while a level is fixed, the request on the next line would be ignored.
        QualitySettings::fixLevel(std::nullopt);
        QualitySettings::setQualityLevel(5);
    }
};

// Compares what a level does and leaves out its name, so two levels that differ in name alone
// count as the same.
bool sameSettings(const QualityLevel& a, const QualityLevel& b) {
    return a.shadows == b.shadows && a.shadowMapSize == b.shadowMapSize && a.resolutionScale == b.resolutionScale &&
           a.drawDistance == b.drawDistance && a.antiAliasing == b.antiAliasing && a.particleBudget == b.particleBudget;
}

TEST_F(QualitySettingsTest, EachLevelCostsAtLeastTheOneBelowAndNoTwoAreAlike) {
    const auto& levels = QualitySettings::levels();
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const QualityLevel &low = levels[i - 1], &high = levels[i];
        SCOPED_TRACE(high.name);
        EXPECT_FALSE(sameSettings(low, high)) << "a level up must change something";
        EXPECT_GE(high.resolutionScale, low.resolutionScale);
        EXPECT_GE(high.drawDistance, low.drawDistance);
        EXPECT_GE(high.particleBudget, low.particleBudget);
        // Off compares below on, so a higher level may add shadows but never drop them.
        EXPECT_GE(high.shadows, low.shadows);
        EXPECT_GE(high.antiAliasing, low.antiAliasing);
        EXPECT_GE(high.shadowMapSize, low.shadowMapSize);
    }
}

TEST_F(QualitySettingsTest, OutOfRangeLevelsAreClamped) {
    QualitySettings::setQualityLevel(-3);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    QualitySettings::setQualityLevel(9);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 5);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), QualitySettings::levels()[5]));
}

TEST_F(QualitySettingsTest, ExpensiveChangesWaitUntilAskedFor) {
    const auto& levels = QualitySettings::levels();
    QualitySettings::setQualityLevel(5);
    // False holds back the expensive part: image scale, smoothing and shadow map size stay at
    // level 5, while draw distance, particle budget and switching shadows off take effect at once.
    QualitySettings::setQualityLevel(0, false);
    const QualityLevel& mixed = QualitySettings::current();
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    EXPECT_FALSE(mixed.shadows);
    EXPECT_EQ(mixed.drawDistance, levels[0].drawDistance);
    EXPECT_EQ(mixed.particleBudget, levels[0].particleBudget);
    EXPECT_EQ(mixed.resolutionScale, levels[5].resolutionScale) << "no new image yet";
    EXPECT_EQ(mixed.antiAliasing, levels[5].antiAliasing);
    EXPECT_EQ(mixed.shadowMapSize, levels[5].shadowMapSize);

    // The level number is already 0 here, so asking for the same level again must still apply what
    // was held back; returning early on an unchanged number would break this.
    QualitySettings::setQualityLevel(0);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), levels[0]));
    // Up from a level without a shadow map: shadows wait for the map.
    QualitySettings::setQualityLevel(5, false);
    EXPECT_FALSE(QualitySettings::current().shadows);
    EXPECT_EQ(QualitySettings::current().drawDistance, levels[5].drawDistance);
    // Again the same level number, this time bringing the shadow map and with it the shadows.
    QualitySettings::setQualityLevel(5, true);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), levels[5]));
}

TEST_F(QualitySettingsTest, AFixedLevelOutlastsTheSettingsUntilFreed) {
    const auto& levels = QualitySettings::levels();
    QualitySettings::setQualityLevel(5);
    QualitySettings::fixLevel(1);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), levels[1])) << "applied whole, at once";
    // Both forms of request are tried, since neither the whole nor the partial change may get past
    // the fixed level.
    QualitySettings::setQualityLevel(5);
    QualitySettings::setQualityLevel(0, false);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), levels[1]));
    QualitySettings::fixLevel(std::nullopt);
    // Level 4 has not been used in this test, so a match cannot be left over from an earlier
    // request.
    QualitySettings::setQualityLevel(4);
    EXPECT_TRUE(sameSettings(QualitySettings::current(), levels[4]));
}

} // namespace
} // namespace vd::test
