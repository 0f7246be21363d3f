/*
 * Passes the progress value straight to the bar's fill amount.
 */
#include "menu/Loading.h"

#include "platform/ui/Image.h"

namespace vd {

void Loading::OnValueUpdate(float value) {
    if (fillBar) fillBar->setFillAmount(value);
}

} // namespace vd
