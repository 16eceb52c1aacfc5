#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/services/house_ads.h"

namespace content {

/// The banner and the full-screen card on which the game advertises itself.
engine::HouseAds::Look HouseAdLook();

/// The vehicle on the card. It is rendered when first drawn, and kept.
std::shared_ptr<engine::Texture> AdVehiclePicture();

}  // namespace content
