/*
 * Gives coin texts their own flying-text types, adding no behaviour and doing nothing when a text
 * is created.
 */
#pragma once

#include "modules/hud/flying_text.h"

namespace Game::Scripts {

class CoinCollectionFlyingTextBehaviour : public Project::UI::FlyingTextBehaviour {};

class CoinCollectionFlyingTextController : public Project::UI::FlyingTextController {
protected:
    void OnFlyingTextCreated(Project::UI::FlyingTextBehaviour&) override {}
};

}  // namespace Game::Scripts
