#pragma once

#include <string>
#include <string_view>

#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"

namespace ww {

/// Finds the lobby's sprites by their short name, the last step of their path. assets/settings/SpriteLabels.json says
/// which folders a label covers, and which further names stand for a sprite. The first sprite of a name wins.
class AddressableManager final : public Service {
public:
    /// Loads the label "atlas" unless that is done. The promise resolves just before `IsLoadDone` turns true.
    Promise<> LoadMainSceneAssets();
    /// Settles on the next frame; an unknown label or sprite rejects.
    Promise<> LoadAtlasByTag(std::string tag, bool addToDic = true);

    /// Empty when no loaded sprite has this name.
    Sprite GetSprite(std::string_view spriteName) const { return _spriteDic.ValueOr(spriteName); }
    bool IsLoadDone() const { return _isLoadDone; }

private:
    OrderedMap<std::string, Sprite> _spriteDic;
    bool _isLoadDone = false;
};

}  // namespace ww
