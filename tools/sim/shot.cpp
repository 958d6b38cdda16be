#include "driver/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/text/localization.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

class ShotCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--out", _out, "The PNG file to write", Options::kRequired);
        options.Add("--scene", _scene, "The scene to start in");
        options.Add("--template", _templates, "Templates to show, side by side in the world or on a canvas");
        options.Add("--size", _size, "The screen, as WxH");
        options.Add("--locale", _locale, "The language of the texts");
        options.Add("--seconds", _seconds, "How long to run before the picture");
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
        driver.Screenshot(_out);
        if (const int errors = Errors::Count()) Fail("{} was written, but the run had {} error(s)", _out, errors);
        return 0;
    }

private:
    void ShowTemplates() const {
        if (!Camera::Main()) {
            Camera& camera = Object::Create("Camera").Add<Camera>();
            camera.size = _view;
            camera.background = Color::Hex(0x3f8262);
        }
        const int count = static_cast<int>(_templates.size());
        const int columns = std::max(1, RoundToInt(std::sqrt(count * Device::Get().Aspect())));
        const Vec2 cells(columns, (count + columns - 1) / columns);
        for (int i = 0; i < count; ++i) {
            const Vec2 cell = (Vec2(i % columns, i / columns) + 0.5f) / cells;
            Object& instance = Prefab(_templates[i]).InstantiateInactive();
            instance.SetPosition(Camera::Main()->ViewportToWorld({cell.x, 1 - cell.y}));
            instance.SetActive(true);
        }
    }

    std::string _out, _scene, _size = "1080x1920", _locale = "en", _dataFolder;
    std::vector<std::string> _templates;
    float _seconds = 0.5f, _view = 6;
    int _seed = 0;
};

WW_COMMAND(ShotCommand, "shot", "Saves a picture of a scene or of templates");

}  // namespace
}  // namespace ww::sim
