#pragma once

#include "engine/services/house_ads.h"

namespace content {

/// The banner and the full-screen card on which the game advertises itself.
engine::HouseAds::Look HouseAdLook();

}  // namespace content
