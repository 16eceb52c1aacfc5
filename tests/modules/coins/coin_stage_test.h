/*
 * Gives coin tests a started engine with the coin stage built and stepped once, and reads the
 * balance from the game manager singleton.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "modules/gameplay/game_manager.h"
#include "scenes/coin_stage.h"
#include "support/test_engine.h"

namespace test {

class CoinStageTest : public testing::Test {
protected:
    CoinStageTest() {
        engine::Build(BuildCoinStage);
        game.Step();
    }

    static double Balance() { return gameplay::GameManager::Instance->GetInGameCurrency(); }

    TestEngine game;
};

}  // namespace test
