/*
 * Runs an endless coroutine, started at each enable, that switches its target on first and then
 * alternates, testing the reference before every switch.
 */
#include "ambience/Blinkers.h"

namespace vd {

Routine blink(ObjectRef<Component> target) {
    for (;;) {
        if (target) target->setEnabled(true);
        co_await WaitForSeconds{kBlinkSeconds};
        if (target) target->setEnabled(false);
        co_await WaitForSeconds{kBlinkSeconds};
    }
}

void BlinkImage::onEnable() { startCoroutine(blink(ObjectRef<Component>(flashingText.get()))); }
void BlinkText::onEnable() { startCoroutine(blink(ObjectRef<Component>(flashingText.get()))); }

} // namespace vd
