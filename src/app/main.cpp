#include <array>
#include <functional>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/program.h"
#include "engine/audio/audio_output.h"
#include "engine/device/save_error.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/text/string_table.h"
#include "engine/text/text_arguments.h"

namespace ww {
namespace {

constexpr const char* kName = "wickward";

/// What a player is told of a save that cannot be used: which file, what it holds, and what to do. In every offered
/// language at once, since the language setting may be what could not be read; the texts come straight from the
/// string tables, which need nothing else loaded. Without those, the words of the code.
std::string Explain(const std::exception& error) {
    const auto* save = dynamic_cast<const SaveError*>(&error);
    if (!save) return error.what();
    // In the order of `SaveError::Kind`.
    constexpr std::array kKeys{"system_CannotOpen_Folder", "system_CannotOpen_Preferences", "system_CannotOpen_Device",
                               "system_CannotOpen_Service"};
    try {
        const StringTable table("SystemMessage");
        const StringTable::Entry* text = table.Find(kKeys.at(static_cast<size_t>(save->kind)));
        const StringTable::Entry* details = table.Find("system_CannotOpen_Details");
        if (!text || !details) return error.what();
        std::error_code unknown;
        const TextArguments file{{"file", std::filesystem::absolute(save->path, unknown).string()}};
        std::vector<std::string> paragraphs, labels;
        for (const Locale& locale : LoadLocales()) {
            if (const auto found = text->byLocale.find(locale.code); found != text->byLocale.end())
                paragraphs.push_back(file.Fill(found->second.text));
            if (const auto found = details->byLocale.find(locale.code); found != details->byLocale.end())
                labels.push_back(found->second.text);
        }
        paragraphs.push_back(fmt::format("{}: {}", fmt::join(labels, " / "), save->details));
        return fmt::format("{}", fmt::join(paragraphs, "\n\n"));
    } catch (const std::exception&) {
        return error.what();
    }
}

/// Runs a step that opens the saves. When they cannot be used, says why in a window too, since a player who started
/// the game from the desktop sees no standard error, and returns false. A file that is refused is left as it was.
bool OpenSaves(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        const std::string message = Explain(error);
        fmt::print(stderr, "{}: {}\n", kName, message);
        Window::ShowError("Wickward cannot start", message);
        return false;
    }
}

/// `options.dataFolder` is empty when none was asked for, unless `isFolderGiven`.
int Play(ProgramOptions options, std::optional<Vec2> windowSize, bool isFolderGiven) {
    options.seed = std::random_device()();
    options.backEnd.threaded = true;

    // The preferences open before the window appears, and the back end's files once it stands.
    std::optional<Program> program;
    if (!OpenSaves([&] {
            // Else the game would play on the default folder, where the player did not ask for it.
            if (isFolderGiven && options.dataFolder.empty())
                throw SaveError(SaveError::Kind::Folder, "", "--data-dir names no folder");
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
    return Play(options, app.count("--size") ? std::optional(ParseSizeOption(size)) : std::nullopt,
                app.count("--data-dir") > 0);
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
