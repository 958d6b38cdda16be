#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "backend/back_end_installer.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace ww {

struct ProgramOptions {
    /// Where saves go. With none, nothing outlasts the run.
    std::filesystem::path dataFolder;
    Platform platform = Platform::Desktop;
    bool developer = false;
    uint64_t seed = 0;
    BackEndOptions backEnd;
};

/// Reads the "WxH" of a `--size` option; anything else throws.
Vec2 ParseSizeOption(std::string_view text);

/// One run of the game, with or without a window. All of its state ends with it, so another can follow.
class Program {
public:
    static constexpr const char* kFirstScene = "Splash";

    /// Sets up the world and the device, but starts nothing: a window or a test may still change the device's facts.
    explicit Program(const ProgramOptions& options);
    ~Program();

    /// Opens the back end, and starts the services and objects that last for the run. Later calls do nothing.
    void Boot();
    /// Boots, and loads the scene.
    void Start(const std::string& scene = kFirstScene);
    /// Runs one frame. A stall counts as a short frame, so that the battle does not leap ahead.
    void Advance(float realSeconds);

private:
    World _world;
    BackEndOptions _backEnd;
    bool _isBooted = false;
};

}  // namespace ww
