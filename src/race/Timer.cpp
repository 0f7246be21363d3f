/*
 * Advances the race time in fixedUpdate and turns it into the label's text and a star rating. Time
 * counts only while the game is started and not over, and the played level decides whether elapsed
 * or remaining time is shown. The outcome of a timed mission is passed on through the shared
 * MConstants flags.
 */
#include "race/Timer.h"

#include "platform/core/Time.h"
#include "profile/MConstants.h"
#include "race/HudMenuManager.h"
#include "race/LevelsManager.h"

#include <cmath>
#include <cstdio>

namespace vd {
namespace {

bool storyMode() { return MConstants::CurrentGameMode == GAME_MODES::LEVEL || MConstants::CurrentGameMode == GAME_MODES::CAMPAIGN; }

// The level being ridden: a race level rates its run by its own reference time.
Level* clockLevel() { return LevelsManager::instance ? LevelsManager::instance->playedLevel() : nullptr; }

} // namespace

// Fractions are cut off, not rounded: 72.9 gives "01 : 12".
std::string Timer::format(float seconds) {
    const auto minutes = static_cast<long long>(seconds / 60.0f);
    const auto within = static_cast<long long>(std::fmod(seconds, 60.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld : %02lld", minutes, within);
    return text;
}

// With a limit of 100, using 60 leaves 40% for three stars and using 80 leaves 20% for two. A zero
// limit returns early, before the division.
int Timer::stars(float limit, float used) {
    if (limit == 0.0f) return 1;
    const float left = (limit - used) / limit * 100.0f; // % of the level time left over
    if (left >= 30.0f) return 3;
    if (left >= 15.0f) return 2;
    return 1;
}

int Timer::getStars() const {
    const Level* level = clockLevel();
    if (level && level->starRating) return level->starRating();
    return stars(level ? level->time : 0.0f, time);
}

// The label keeps its old text until the next counted step.
void Timer::resetTime() {
    MConstants::isTimeOver = false;
    time = 0.0f;
}

void Timer::show() {
    if (timerLabel) timerLabel->text = format(tempTime);
}

void Timer::start() {
    MConstants::isTimeOver = false;
    time = Time::deltaTime();
    const Level* level = clockLevel();
    tempTime = (level ? level->time : 0.0f) - time;
    show();
}

void Timer::fixedUpdate() {
    if (!LevelsManager::instance || MConstants::isGameOver || !MConstants::isGameStarted) return;
    time += Time::deltaTime();
    const Level* level = clockLevel();
    if (level && level->isTimedMission && storyMode()) {
        tempTime = level->time - time;
        if (tempTime <= 0.0f) {
            tempTime = 0.0f;
            // Outlasting the clock wins a survival mission and loses any other; the flags are set
            // before GameOver is called.
            if (level->isSurvivalMission) {
                MConstants::isPlayerWin = true;
            } else {
                MConstants::isPlayerWin = false;
                MConstants::isTimeOver = true;
            }
            if (HudMenuManager::instance) HudMenuManager::instance->GameOver();
        }
    } else {
        tempTime = time;
    }
    show();
}

} // namespace vd
