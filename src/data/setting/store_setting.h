#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/item/item_types.h"
#include "engine/core/json.h"

namespace ww {

/// A diamond pack, a package or a pass.
struct StoreCellInfo {
    std::string productId;
    ItemCounts itemInfos;
    /// As it is shown.
    std::string price;
    int purchaseMaxCount = 0;
};

/// One offer of the daily shop.
struct DailyShopInfo {
    std::string itemId;
    int count = 0;
    int basePrice = 0;
    /// In percent.
    int discountRate = 0;
    bool isSold = false;

    bool operator==(const DailyShopInfo&) const = default;
};

/// The weight with which each number is drawn.
using DailyShopRateDic = OrderedMap<int, float>;

/// What the store sells.
struct StoreSetting {
    void JsonToDShopDiscountData(const Json& jsonData);
    void JsonToDShopScrollData(const Json& jsonData);
    void JsonToPackageData(const Json& jsonData);
    void JsonToStoreData(const Json& jsonData);

    /// Looks among the diamond packs first, then among the packages.
    const StoreCellInfo* GetStoreCellInfoOrNull(std::string_view productId) const;
    /// Throws when no weight is positive.
    static int RandomDShopRateDic(const DailyShopRateDic& dic);

    /// The kind of offer in each slot.
    std::vector<ItemType> dailyShopItemTypeList;
    /// Base prices by item id.
    ItemCounts dailyShopEquipmentList;
    ItemCounts dailyShopScrollList;
    DailyShopRateDic dailyShopRateScrollCountDic;
    DailyShopRateDic dailyShopRateDiscountRateDic;
    OrderedMap<std::string, StoreCellInfo> packageItemDic;
    OrderedMap<std::string, StoreCellInfo> storeInfoDic;
    /// For each gold pack, the stage whose hourly generator gold it holds.
    std::vector<int> goldMultiply;
};

}  // namespace ww
