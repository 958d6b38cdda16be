#include "app/composition/project_installer.h"

#include "app/scenes/game_scene_manager.h"
#include "app/start_up/start_up_chains.h"
#include "backend/back_end_installer.h"
#include "data/media/addressable_manager.h"
#include "data/media/graphic_manager.h"
#include "data/media/sound_manager.h"
#include "data/media/sprite_loader.h"
#include "engine/device/device.h"
#include "engine/scene/prefab.h"

namespace ww {
namespace {

void MakePersistentObjects(Container& container) {
    // Sound first: it takes its volumes from the load of the preferences that the graphics service makes as it wakes.
    Object::Create("SoundManager").Add<SoundManager>();
    Object::Create("GraphicManager").Add<GraphicManager>();
    container.BindInstance<SceneChanger>(Prefab("app/fader").Instantiate<GameSceneManager>());
    if (Device::Get().developer) Prefab("app/developer_keys").Instantiate();
}

}  // namespace

void ProjectInstaller::InstallBindings(Container& container, const BackEndOptions& backEnd) {
    InstallBackEnd(container, backEnd);
    container.Make<AddressableManager>();
    container.Make<SpriteLoader>();
    container.Make<StartUpChains>();
    MakePersistentObjects(container);
}

}  // namespace ww
