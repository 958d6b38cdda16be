/*
 * Loads each template, scene, animator controller and sound once, and collects the faults of the
 * string check. Nearly every asset has its own Try, so one broken file does not stop the walk;
 * instances are destroyed as soon as they are built.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_file.h"
#include "engine/core/assets.h"
#include "engine/motion/animator_controller.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "engine/text/string_check.h"
#include "sim/check.h"

// Nothing is activated: loading reads every field and follows every reference, but no hook runs.
namespace ww::sim {

WW_CHECK(Templates) {
    for (const std::string& file : Assets::List("templates", ".xml")) {
        // Declared outside the Try: if the file cannot be read, the list stays empty and the loop
        // below does nothing.
        std::vector<std::string> names;
        findings.Try([&] { names = Prefab::AllIn(file); });
        for (const std::string& name : names) findings.Try([&] { Prefab(name).InstantiateInactive().Destroy(); });
    }
}

WW_CHECK(Scenes) {
    for (const std::string& name : Assets::List("scenes", ".xml"))
        findings.Try([&] { Blueprint::OfScene(name).Instantiate(World::Current().SceneRoot(), false).Destroy(); });
}

WW_CHECK(Animations) {
    // The braces matter: with parentheses this statement would declare a variable called `name`.
    for (const std::string& name : AnimatorController::All()) findings.Try([&] { AnimatorController{name}; });
}

WW_CHECK(Sounds) {
    for (const std::string& path : Assets::List("sounds", ".ogg"))
        findings.Try([&] { DecodeOgg(AudioClip::Get(path).File()); });
}

WW_CHECK(Strings) {
    for (std::string& fault : CheckStrings()) findings.Add(std::move(fault));
}

}  // namespace ww::sim
