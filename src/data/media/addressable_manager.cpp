/*
 * Reads labelled sprites from the settings file and files them by short name for GetSprite.
 * LoadMainSceneAssets asks LoadAtlasByTag for the main label and passes the outcome on through a
 * promise of its own. LoadAtlasByTag waits one frame and then does the whole reading in a single
 * continuation.
 */
#include "data/media/addressable_manager.h"

#include "data/sheet/rows.h"
#include "engine/async/scheduler.h"
#include "engine/core/assets.h"
#include "engine/text/strings.h"

namespace ww {
namespace {

constexpr const char* kLabelsFile = "settings/SpriteLabels.json";

using NamedSprites = std::vector<std::pair<std::string, Sprite>>;

NamedSprites SpritesLabelled(const std::string& label) {
    const Json file = Json::parse(Assets::Read(kLabelsFile));
    if (!file.contains(label)) Fail("there is no label '{}'", label);
    NamedSprites sprites;
    ForEachRow<const Json&>(label, file[label], [&](const Json& row) {
        // A row with a folder yields the sprites of that folder, each named by the last step of
        // its path. Another row gives one sprite a name of its own choice.
        if (row.contains("folder"))
            for (const Sprite sprite : Sprite::All(SheetRow(row).Text("folder") + "/"))
                sprites.emplace_back(Split(sprite.Name(), "/").back(), sprite);
        else
            sprites.emplace_back(SheetRow(row).Text("name"), SheetRow(row).Read("sprite", Sprite::Get));
    });
    return sprites;
}

}  // namespace

Promise<> AddressableManager::LoadMainSceneAssets() {
    if (_isLoadDone) return Promise<>::Resolved();
    const Promise<> loaded;
    LoadAtlasByTag("atlas")
        .Then(this,
              [this, loaded] {
                  loaded.Resolve();
                  _isLoadDone = true;
              })
        .Catch(this, [loaded](std::exception_ptr reason) { loaded.Reject(reason); });
    return loaded;
}

Promise<> AddressableManager::LoadAtlasByTag(std::string tag, bool addToDic) {
    const Promise<> nextFrame;
    CallAfter(this, NextFrame(), [nextFrame] { nextFrame.Resolve(); });
    return nextFrame.Then(this, [this, tag = std::move(tag), addToDic] {
        // The label is read even when addToDic is false, so a bad label still rejects although
        // nothing is stored.
        const NamedSprites sprites = Within(kLabelsFile, [&] { return SpritesLabelled(tag); });
        if (addToDic)
            for (const auto& [name, sprite] : sprites) _spriteDic.TryAdd(Replace(name, "(Clone)", ""), sprite);
    });
}

}  // namespace ww
