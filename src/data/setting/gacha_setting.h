#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace ww {

struct GachaObjectInfo {
    std::string itemId;
    /// A relative weight.
    float percent = 0;
};

struct GachaObjectInfoList {
    std::vector<GachaObjectInfo> list;
};

/// The tables from which a guaranteed epic is drawn, by the name of the item type.
struct GachaSetting {
    void JsonToEpicEquipmentGachaData(const Json& jsonData) { JsonToEpicGachaData("Equipment", jsonData); }
    void JsonToEpicGachaData(const std::string& itemType, const Json& jsonData);

    /// Empty when the type has no table, or no positive weight.
    std::string GetEpicItemId(std::string_view itemType) const;

    OrderedMap<std::string, GachaObjectInfoList> gachaInfo;
};

}  // namespace ww
