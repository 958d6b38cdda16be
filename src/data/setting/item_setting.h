#pragma once

#include <string>
#include <string_view>

#include "data/item/item_types.h"

namespace ww {

/// The catalogue of everything that can be granted.
struct ItemSetting {
    /// Throws for an id that is not in the catalogue.
    const ItemData& GetItemData(std::string_view itemId) const { return ItemDataDic.At(itemId); }

    OrderedMap<std::string, ItemData> ItemDataDic;
};

}  // namespace ww
