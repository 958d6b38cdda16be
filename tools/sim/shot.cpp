/*
 * Makes one picture per run: it sets up a driver from the options, starts a scene or lays
 * templates out in a grid, taps the given objects in turn, and saves the screen. The device
 * settings come before the scene and the templates, because the grid and the placing of rectangles
 * read the screen size. Templates can also go over a started scene, whose own main camera is then
 * used as it is.
 */
#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

constexpr Color kGrass = Color::Hex(0x3f8262);

Object& MakeCanvas() {
    constexpr int kOverTheScene = 1000;
    Object& canvas = Object::Create("ShotCanvas");
    canvas.Add<RectTransform>();
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>().sortingOrder = kOverTheScene;
    return canvas;
}

/// A rectangle goes on the canvas, and anything else into the world.
void Show(const Prefab& prefab, Vec2 viewportPoint, Object& canvas) {
    const Object& prototype = prefab.Prototype();
    const bool isUi = static_cast<bool>(prototype.Get<RectTransform>());
    // A rectangle with its own CanvasScaler gets no parent, so that it is not scaled a second time
    // by the shared canvas.
    Object& instance = prefab.InstantiateInactive(isUi && !prototype.Get<CanvasScaler>() ? &canvas : nullptr);
    if (!isUi) instance.SetPosition(Camera::Main()->ViewportToWorld(viewportPoint));
    instance.SetActive(true);
    // Shifts by the distance in pixels from the middle of the screen, so a lone template at (0.5,
    // 0.5) stays where its prefab puts it. At 1080x1920 the point (0.25, 0.5) moves it 270 to the
    // left.
    if (isUi) instance.SetPosition(instance.Position() + (viewportPoint - 0.5f) * Device::Get().screenSize);
}

class ShotCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--out", _out, "The PNG file to write", Options::kRequired);
        options.Add("--scene", _scene, "The scene to start in");
        options.Add("--template", _templates, "Templates to show, side by side in the world or on a canvas");
        options.Add("--tap", _taps, "Objects to tap first, by path and in order");
        options.Add("--size", _size, "The screen, as WxH");
        options.Add("--locale", _locale, "The language of the texts");
        options.Add("--seconds", _seconds, "How long to run at the start, and after each tap");
        options.Add("--view", _view, "Half the height that the camera sees, where there is no scene's own");
        options.Add("--data-dir", _dataFolder, "A save to start from");
        options.Add("--seed", _seed, "The seed of the random source");
    }

    int Run() override {
        if (_scene.empty() && _templates.empty()) Fail("give --scene or --template");
        Driver driver({.dataFolder = _dataFolder, .seed = static_cast<uint64_t>(_seed)});
        Device::Get().screenSize = Device::Get().displaySize = ParseSizeOption(_size);
        Device::Get().language = _locale;
        Localization::Select(_locale);

        if (!_scene.empty()) driver.Start(_scene);
        if (!_templates.empty()) ShowTemplates();
        driver.Wait(_seconds);
        for (const std::string& path : _taps) {
            driver.Tap(path);
            driver.Wait(_seconds);
        }
        driver.Screenshot(_out);
        // Counted after the picture is saved, so a run with errors fails but still leaves its
        // picture.
        if (const int errors = Errors::Count()) Fail("{} was written, but the run had {} error(s)", _out, errors);
        return 0;
    }

private:
    void ShowTemplates() const {
        // Show() dereferences the main camera for world objects, so one has to exist before the
        // loop.
        if (!Camera::Main()) {
            Camera& camera = Object::Create("Camera").Add<Camera>();
            camera.size = _view;
            if (!Prefab(_templates.front()).Prototype().Get<RectTransform>()) camera.background = kGrass;
        }
        Object& canvas = MakeCanvas();
        const int count = static_cast<int>(_templates.size());
        // With 5 templates and an aspect of 0.5625, sqrt(2.81) rounds to 2 columns, and (5 + 1) /
        // 2 gives 3 rows. The minimum of 1 matters on a very narrow screen, where a result of 0
        // would be divided by below.
        const int columns = std::max(1, RoundToInt(std::sqrt(count * Device::Get().Aspect())));
        const Vec2 cells(columns, (count + columns - 1) / columns);
        for (int i = 0; i < count; ++i) {
            const Vec2 fromTop = (Vec2(i % columns, i / columns) + 0.5f) / cells;
            // Rows are counted from the top but viewport points from the bottom. In that grid of 2
            // by 3, index 4 is column 0 of row 2, so (0.25, 0.83) from the top becomes (0.25,
            // 0.17).
            Show(Prefab(_templates[i]), {fromTop.x, 1 - fromTop.y}, canvas);
        }
    }

    std::string _out, _scene, _size = "1080x1920", _locale = "en", _dataFolder;
    std::vector<std::string> _templates, _taps;
    float _seconds = 0.5f, _view = 6;
    int _seed = 0;
};

WW_COMMAND(ShotCommand, "shot", "Saves a picture of a scene or of templates");

}  // namespace
}  // namespace ww::sim
