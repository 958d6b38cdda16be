#pragma once

#include <optional>

#include "data/rogue_like_util.h"
#include "engine/async/container.h"
#include "engine/scene/component.h"
#include "foundation/patterns/ui_object_pool.h"

namespace ww {

class ItemGeneratorCell;
class SpriteLoader;
struct ItemSetting;

/// Fills the layout group of its object with a cell for each of a few items.
class ItemRow final : public Component {
public:
    void Describe(Schema& schema) override;

    void Show(const ItemList& items);

private:
    Prefab _cellPrefab;
    std::string _cellName;
    float _cellSize = 0;
    Inject<ItemSetting> _itemSetting;
    Inject<SpriteLoader> _spriteLoader;
    std::optional<UiObjectPool<ItemGeneratorCell>> _pool;
};

}  // namespace ww
