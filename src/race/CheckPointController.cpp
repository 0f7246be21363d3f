/*
 * Plays the checkpoint sound from its beginning on each call, cutting off one still playing.
 */
#include "race/CheckPointController.h"

namespace vd {

void CheckPointController::PlayPickSound() {
    if (!pickAudioSource) return;
    pickAudioSource->stop();
    pickAudioSource->play();
}

} // namespace vd
