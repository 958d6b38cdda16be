#pragma once

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "driver/temp_folder.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace ww {

/// Fails its test on any error that the test did not take with `Errors::Take`.
class ErrorFreeTest : public testing::Test {
protected:
    ErrorFreeTest() { Errors::Take(); }
    ~ErrorFreeTest() override { EXPECT_THAT(Errors::Take(), testing::IsEmpty()); }
};

/// An empty world, with a folder for the test's own assets.
class WorldTest : public ErrorFreeTest {
protected:
    WorldTest() { Assets::AddRoot(folder.Path()); }

    void WriteAsset(const std::string& path, std::string_view contents) const {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / path) << contents;
    }

    /// Frames as long as a physics step, so that each holds exactly one at time scale 1.
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Advance(Time::kPhysicsStep);
    }
    void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / Time::kPhysicsStep)); }

    TempFolder folder;
    World world;
};

}  // namespace ww
