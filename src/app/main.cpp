#include <functional>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "engine/audio/audio_output.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"

namespace ww {
namespace {

constexpr const char* kName = "wickward";

/// Runs a step that opens the saves. When they cannot be used, says why in a window too, since a player who started
/// the game from the desktop sees no standard error, and returns false. A file that is refused is left as it was.
bool OpenSaves(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kName, error.what());
        Window::ShowError("Wickward cannot start", error.what());
        return false;
    }
}

int Play(ProgramOptions options, std::optional<Vec2> windowSize) {
    options.seed = std::random_device()();
    options.backEnd.threaded = true;

    // The preferences open before the window appears, and the back end's files once it stands.
    std::optional<Program> program;
    if (!OpenSaves([&] {
            if (options.dataFolder.empty()) options.dataFolder = Window::UserDataFolder(kName);
            program.emplace(options);
        }))
        return 1;
    Window window("Wickward", windowSize);
    if (!OpenSaves([&] { program->Boot(); })) return 1;
    program->Start();
    AudioOutput audio;
    while (!Device::Get().QuitRequested()) {
        const float seconds = window.BeginFrame();
        program->Advance(seconds);
        const Ref<Camera> listener = Camera::Main();
        audio.Present(listener ? listener->Position() : Vec2{0, 0});
        window.Present();
    }
    return 0;
}

int Run(int argc, char** argv) {
    const std::map<std::string, Platform> platforms{
        {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"ios", Platform::IOS}};
    ProgramOptions options;
    std::string size, platform = "desktop";

    CLI::App app("Wickward: a small lantern-keeper against the creatures of the night.", kName);
    app.set_version_flag("--version", fmt::format("{} {}", kName, Device::BuiltVersion()));
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (default: the user's data folder)")
        ->type_name("FOLDER");
    app.add_option("--service-db", options.backEnd.serviceFile,
                   "The back end's file, which several devices may share (default: in the data folder)")
        ->type_name("FILE");
    app.add_option("--size", size, "The window's size (default: fits the display)")->type_name("WxH");
    app.add_option("--platform", platform, "The kind of device to behave as")->check(CLI::IsMember(platforms));
    app.add_flag("--developer", options.developer, "Switches the developer's aids on");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    options.platform = platforms.at(platform);
    return Play(options, app.count("--size") ? std::optional(ParseSizeOption(size)) : std::nullopt);
}

}  // namespace
}  // namespace ww

int main(int argc, char** argv) {
    try {
        return ww::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", ww::kName, error.what());
        return 1;
    }
}
