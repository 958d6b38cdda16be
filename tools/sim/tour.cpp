/*
 * Runs the registered stops one by one, each with a Tour of its own, and reports what is broken on
 * the screens they photograph. Stops register themselves through AddTourStop before the command
 * runs; the command looks them up by name, lets each walk its Tour, and gathers the faults that
 * Shot noted together with the logged errors. A single fault in a single stop is enough for a
 * failing exit code.
 */
#include "sim/tour.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "sim/command.h"

namespace ww::sim {
namespace {

// The map is a local static because stops are added while other files initialise their statics, in
// no fixed order; the first caller builds it. Being sorted, it also makes the stops run in order
// of name.
std::map<std::string, void (*)(Tour&)>& Stops() {
    static std::map<std::string, void (*)(Tour&)> stops;
    return stops;
}

// A graphic can be opaque itself and still be hidden by a group above it, so both alphas are
// tested. One without a canvas above it does not count either.
bool IsVisible(const Graphic& graphic) {
    return graphic.IsLive() && graphic.Alpha() > 0 && CanvasGroup::EffectOn(&graphic.Self()).alpha > 0 &&
           graphic.Self().GetInParent<Canvas>();
}

/// Empty when it is sound.
std::string FaultOf(const Graphic& graphic) {
    if (const auto* label = dynamic_cast<const Text*>(&graphic)) {
        const std::string text = label->ShownText();
        // Only the first fault is returned, so a missing translation that also overflows is
        // reported as missing.
        if (text.find("No translation") != text.npos) return fmt::format("a text is missing: \"{}\"", text);
        if (label->Overflows()) return fmt::format("\"{}\" leaves its box", text);
    }
    // A plain fill has a colour; an opaque white box is a picture that was not found.
    if (const auto* image = dynamic_cast<const Image*>(&graphic);
        image && !image->GetSprite() && image->GetColor() == kWhite)
        return "a sprite is missing";
    return {};
}

class TourCommand final : public Command {
public:
    void Declare(Options& options) override {
        options.Add("--out", _out, "The folder for the pictures", Options::kRequired);
        options.Add("--size", _size, "The screen, as WxH");
        options.Add("--locale", _locale, "The language of the texts");
        options.Add("--only", _only, "The stops to make (default: all)");
    }

    int Run() override {
        // Names are checked before the folder is made and before the first stop runs, so a typing
        // error costs no time.
        for (const std::string& name : _only)
            if (!Stops().contains(name)) Fail("--only: there is no stop '{}'", name);
        std::filesystem::create_directories(_out);

        size_t faultCount = 0;
        for (const auto& [name, walk] : Stops()) {
            // The filter does not set the order, and a name given twice still makes its stop once.
            if (!_only.empty() && !std::ranges::count(_only, name)) continue;
            const std::vector<std::string> faults = Walk(walk);
            for (const std::string& fault : faults) fmt::print("{}\n", fault);
            fmt::print("{}: {}\n", name, faults.empty() ? "ok" : fmt::format("{} broken", faults.size()));
            faultCount += faults.size();
        }
        return faultCount ? 1 : 0;
    }

private:
    // The Tour is built outside Guarded, so a wrong locale is not put down as a fault of the stop.
    // Errors are taken right after the walk, which ties them to the stop that caused them.
    std::vector<std::string> Walk(void (*walk)(Tour&)) const {
        Tour tour(_out, ParseSizeOption(_size), _locale);
        Guarded("the stop", [&] { walk(tour); });
        std::vector<std::string> faults = tour.Faults();
        for (std::string& error : Errors::Take()) faults.push_back(std::move(error));
        return faults;
    }

    std::string _out, _size = "1080x1920", _locale = "en";
    std::vector<std::string> _only;
};

WW_COMMAND(TourCommand, "tour", "Walks through the game by taps, and saves and checks a picture of every screen");

}  // namespace

Tour::Tour(std::filesystem::path folder, Vec2 screenSize, const std::string& locale) : _folder(std::move(folder)) {
    if (!Localization::FindLocale(locale)) Fail("--locale: there is no locale '{}'", locale);
    Device::Get().screenSize = Device::Get().displaySize = screenSize;
    Device::Get().language = locale;
}

// The folder must exist by now, as Run() sees to. Checking directly after the screenshot, with no
// wait between, makes the faults match the picture. Both roots are searched, since an object under
// the persistent one is not found under that of the scene.
void Tour::Shot(std::string_view name, float settleSeconds) {
    Wait(settleSeconds);
    Screenshot(_folder / fmt::format("{}.png", name));
    for (const Object* root : {&World::Current().SceneRoot(), &World::Current().PersistentRoot()})
        for (const Ref<Graphic>& graphic : root->GetAllInChildren<Graphic>())
            if (const std::string fault = IsVisible(*graphic) ? FaultOf(*graphic) : ""; !fault.empty())
                _faults.push_back(fmt::format("{}: {}: {}", name, graphic->Self().Path(), fault));
}

// An existing stop is not replaced: a second one of the same name is dropped, and the answer is
// false.
bool AddTourStop(const char* name, void (*walk)(Tour&)) {
    return Stops().emplace(name, walk).second;
}

}  // namespace ww::sim
