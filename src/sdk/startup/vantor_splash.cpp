/*
 * Sets the splash bar's fill, or does nothing without an image.
 */
#include "sdk/startup/vantor_splash.h"

#include "engine/ui/image.h"

namespace VantorSDK {

void VantorSplash::SetProgress(float progress) {
    if (progressImage) progressImage->fillAmount = progress;
}

}  // namespace VantorSDK
