/*
 * Carries one run of the game from its options to its frames. The constructor writes the options
 * into the shared Device and opens the preferences, Boot fills the project container and starts
 * it, and Start loads a scene, booting first if needed. Advance then moves the world on by one
 * frame at a time.
 */
#include "app/program.h"

#include <unistd.h>

#include "app/composition/project_installer.h"
#include "engine/core/error.h"
#include "engine/core/words.h"
#include "engine/device/preferences.h"
#include "engine/device/save_error.h"

namespace ww {
namespace {

constexpr float kLongestFrame = 0.1f;

}  // namespace

Vec2 ParseSizeOption(std::string_view text) {
    constexpr int kLeast = 100, kMost = 8192;
    const auto side = [&](std::string_view digits) {
        // Text that is no number counts as 0, which lies below kLeast and so ends in the same
        // failure.
        const int pixels = ExactNumber<int>(digits).value_or(0);
        if (pixels < kLeast || pixels > kMost)
            Fail("--size: '{}' is not WxH with sides from {} to {}", text, kLeast, kMost);
        return pixels;
    };
    // For "1280x720" the cross is at 4, which gives 1280 and 720.
    const size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

Program::Program(const ProgramOptions& options) : _world(options.seed), _backEnd(options.backEnd) {
    Device& device = Device::Get();
    device.platform = options.platform;
    device.developer = options.developer;
    device.dataFolder = options.dataFolder;
    if (options.dataFolder.empty()) return;

    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    // Else the first file to be written would be blamed for its folder.
    if (!error && access(options.dataFolder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw SaveError(SaveError::Kind::Folder, options.dataFolder, error.message());
    Preferences::Open(options.dataFolder / "preferences.db");
}

Program::~Program() {
    // Runs before the members are destroyed, so the world still exists while the listeners are
    // told.
    Device::Get().quitting.Invoke();
}

void Program::Boot() {
    // The flag is set before the work starts, so a Boot that threw is not tried again.
    if (std::exchange(_isBooted, true)) return;
    ProjectInstaller::InstallBindings(_world.ProjectContainer(), _backEnd);
    _world.ProjectContainer().Start();
}

void Program::Start(const std::string& scene) {
    Boot();
    _world.LoadSceneNow(scene);
}

void Program::Advance(float realSeconds) {
    // A stall of 0.5 seconds moves the world by 0.1.
    _world.Advance(std::min(realSeconds, kLongestFrame));
}

}  // namespace ww
