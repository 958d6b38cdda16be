#pragma once

#include "backend/models/player_model.h"
#include "data/config/level_data.h"
#include "driver/game_driver.h"
#include "support/world_test.h"

namespace ww {

/// Lets a fixture's folder be made before, and removed after, the bases that follow it.
struct WithDataFolder {
    TempFolder dataFolder;
};

/// The whole program on its shipped content, with an empty data folder, not yet started. `GameDriver` and `Driver` say
/// what a test can do; any error that it does not take with `Errors::Take` fails it.
class GameTest : public ErrorFreeTest, public WithDataFolder, public GameDriver {
protected:
    GameTest() : GameDriver(ProgramOptions{.dataFolder = dataFolder.Path(), .seed = 1}) {}

    /// Puts the signed-in player at the top level, so that no level-up popup comes into the way of a tap.
    void AtTopLevel() {
        const auto& levels = LevelData::Get().ExpList;
        Get<PlayerModel>().level = static_cast<int>(levels.size());
        Get<PlayerModel>().exp = levels.back();
    }
};

}  // namespace ww
