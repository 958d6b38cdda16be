#include <thread>

#include <arpa/inet.h>

#include "backend/models/consumable_model.h"
#include "engine/core/words.h"
#include "engine/render/picture.h"
#include "engine/ui/rect_transform.h"
#include "journeys/child_process.h"
#include "services/client/back_end_client.h"
#include "support/game_test.h"

// The real program in a real window, worked by mouse and keyboard. A rehearsal without a window finds out where each
// control lies and how it looks, so that the test knows where to click, and when.
namespace ww {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 405, kHeight = 720;

struct Move {
    std::string path, typed;
};

/// A control on the screen, with some of its pixels. y counts from the top.
struct Target {
    struct Pixel {
        int x, y;
        Color color;
    };

    Move move;
    std::vector<Pixel> pixels;
    int x = 0, y = 0;
};

void AwaitInRealTime(const std::function<bool()>& done, std::string_view what) {
    for (const auto limit = std::chrono::steady_clock::now() + 90s; !done(); std::this_thread::sleep_for(50ms))
        if (std::chrono::steady_clock::now() > limit) Fail("gave up waiting for {}", what);
}

std::vector<Target> Rehearse(const std::vector<Move>& moves) {
    GameDriver game;
    Device::Get().screenSize = Device::Get().displaySize = {kWidth, kHeight};
    game.Start();
    std::vector<Target> targets;
    for (const Move& move : moves) {
        game.WaitFor(move.path);
        game.Wait(2);
        const Rect area = game.Find<RectTransform>(move.path).ScreenRect();
        Target target{move, {}, ToInt(area.Centre().x), kHeight - 1 - ToInt(area.Centre().y)};
        const Picture picture = Picture::OfScreen();
        for (float across = 0.3f; across < 0.71f; across += 0.05f)
            for (float up = 0.3f; up < 0.71f; up += 0.1f) {
                const Vec2 point = area.min + area.Size() * Vec2(across, up);
                target.pixels.push_back({ToInt(point.x), kHeight - 1 - ToInt(point.y), picture.At(point)});
            }
        targets.push_back(target);
        game.Tap(move.path);
        if (!move.typed.empty()) game.Type(move.typed);
    }
    return targets;
}

/// An X server that is exactly as large as the window, and keeps its pixels in a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& folder)
        : _folder(folder),
          _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder, "-screen", "0",
                   fmt::format("{}x{}x24", kWidth, kHeight)},
                  folder / "xvfb.log") {
        AwaitInRealTime([&] { return ReadName(); }, "Xvfb");
    }

    /// The command, to be run on this display in English and without sound.
    std::vector<std::string> On(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + _name, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                         "LANG=en_US.UTF-8", "LANGUAGE=en"});
        return command;
    }

    void Xdotool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess tool(On(arguments), _folder / "xdotool.log");
        if (tool.Join() != 0) Fail("xdotool {}: {}", arguments[1], tool.Output());
    }

    /// Most of the pixels will do: a shine or a spark may lie over the others.
    bool Shows(const Target& target) const {
        std::ifstream dump(_folder / kDump, std::ios::binary);
        std::array<uint32_t, 25> header{};
        dump.read(reinterpret_cast<char*>(header.data()), sizeof header);
        constexpr int kHeaderSize = 0, kBytesPerLine = 12, kColourCount = 19, kBytesPerColour = 12;
        const size_t firstPixel = ntohl(header[kHeaderSize]) + ntohl(header[kColourCount]) * kBytesPerColour;

        const size_t alike = std::ranges::count_if(target.pixels, [&](const Target::Pixel& pixel) {
            dump.seekg(firstPixel + pixel.y * ntohl(header[kBytesPerLine]) + pixel.x * 4);
            const std::array blueGreenRed{pixel.color.b, pixel.color.g, pixel.color.r};
            return std::ranges::all_of(blueGreenRed, [&](float part) { return std::abs(dump.get() - 255 * part) < 8; });
        });
        return alike * 10 >= target.pixels.size() * 7;
    }

    /// Until a few frames have been drawn, however slow the machine is, or the picture has stood still for a second.
    void LetFramesPass() const {
        for (int frames = 0, stillLooks = 0; frames < 4 && stillLooks < 20;) {
            const std::string before = ContentOf(_folder / kDump);
            std::this_thread::sleep_for(50ms);
            ++(ContentOf(_folder / kDump) == before ? stillLooks : frames);
        }
    }

private:
    static constexpr const char* kDump = "Xvfb_screen0";

    bool ReadName() {
        std::istringstream lines(_server.Output());
        for (std::string line; std::getline(lines, line);)
            if (ExactNumber<int>(line)) _name = ":" + line;
        return !_name.empty();
    }

    fs::path _folder;
    ChildProcess _server;
    std::string _name;
};

class WindowTest : public ErrorFreeTest {};

TEST_F(WindowTest, APlayerClicksAndTypesIntoABattleAndQuits) {
    const std::vector<Target> targets = Rehearse({{"Guest"},
                                                  {"GuestLoginPopup/Agree"},
                                                  {"Terms/Checkbox"},
                                                  {"Privacy/Checkbox"},
                                                  {"TermsPopup/Agree"},
                                                  {"NicknamePopup/InputField", "Ember"},
                                                  {"NicknamePopup/Ok"},
                                                  {"DailyAttendancePopup/Close"},
                                                  {"BattleTab/BattleButton"},
                                                  {"PauseButton"},
                                                  {"Pause/Resume"}});
    const TempFolder folder;
    const VirtualDisplay display(folder.Path());
    ChildProcess game(display.On({fs::read_symlink("/proc/self/exe").replace_filename("wickward"), "--data-dir",
                                  folder.Path() / "save", "--size", fmt::format("{}x{}", kWidth, kHeight)}),
                      folder.Path() / "wickward.log");
    for (const Target& target : targets) {
        ASSERT_NO_THROW(AwaitInRealTime([&] { return display.Shows(target); }, target.move.path)) << game.Output();
        display.LetFramesPass();
        // With no window manager, nothing else gives the window the keyboard.
        if (&target == &targets.front()) display.Xdotool({"search", "--name", "Wickward", "windowfocus", "--sync"});
        display.Xdotool({"mousemove", std::to_string(target.x), std::to_string(target.y), "click", "1"});
        if (target.move.typed.empty()) continue;
        display.LetFramesPass();
        display.Xdotool({"type", target.move.typed});
    }
    EXPECT_EQ(game.Terminate(), 0);
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("[error]")));

    GameDriver again({.dataFolder = folder.Path() / "save"});
    again.SignIn();
    EXPECT_EQ(again.Get<BackEndClient>().UserNickName(), "Ember");
    EXPECT_EQ(again.Get<ConsumableModel>().energy.Value(), 25);
}

}  // namespace
}  // namespace ww
